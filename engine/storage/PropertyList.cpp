/*
 * Turns the XML tree of a packaged property list into nested values. `read` loads and checks the
 * document, and the parser then calls itself for each nested value, filling entries, items or text
 * by the element's name. Lookups answer with an empty value for a missing key, so they can be
 * chained without checks.
 */
#include "engine/storage/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <charconv>

namespace engine {

struct PropertyListParser {
    static PropertyList parse(pugi::xml_node element) {
        PropertyList value;
        const std::string_view kind = element.name();
        if (kind == "dict") {
            // A value is the sibling that follows its key. Of two equal keys, the later one wins.
            for (const pugi::xml_node key : element.children("key"))
                value.m_entries[key.child_value()] = parse(key.next_sibling());
        } else if (kind == "array") {
            for (const pugi::xml_node item : element.children())
                value.m_items.push_back(parse(item));
        } else {
            // The element `true` carries its meaning in its name, so the name is stored as the
            // text that `flag` compares.
            value.m_text = kind == "true" ? kind : element.child_value();
        }
        return value;
    }
};

std::optional<PropertyList> PropertyList::read(const std::string& name) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(Files::packagedPath(name).c_str());
    const pugi::xml_node top = document.child("plist").first_child();
    if (!result || !top) {
        log::error("[PropertyList::read] cannot read %s: %s", name.c_str(),
                   result ? "not a property list" : result.description());
        return std::nullopt;
    }
    return PropertyListParser::parse(top);
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    // Static, because the caller receives a reference that has to outlive this call.
    static const PropertyList kNothing;
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? kNothing : entry->second;
}

float PropertyList::number() const {
    float value = 0.0f;
    // On failure `from_chars` leaves the value alone, so text that is no number gives zero.
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
    return value;
}

} // namespace engine
