#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One value of an XML property list. A missing key, or a value of another kind, reads as empty,
/// zero or false. Reading shares nothing, so any thread may do it.
class PropertyList {
public:
    using Entries = std::map<std::string, PropertyList>;

    /// The top value of a packaged file. Logs an error and gives nothing when it is unreadable.
    static std::optional<PropertyList> read(const std::string& name);

    const PropertyList& operator[](const std::string& key) const;

    const Entries& entries() const { return m_entries; }
    const std::vector<PropertyList>& items() const { return m_items; }
    const std::string& text() const { return m_text; }
    float number() const;
    bool flag() const { return m_text == "true"; }

private:
    friend struct PropertyListParser;

    Entries m_entries;
    std::vector<PropertyList> m_items;
    std::string m_text;
};

} // namespace engine
