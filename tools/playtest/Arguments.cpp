/*
 * Sorts a command's words into operands and options by the text of its synopsis, so that the usage
 * line is also the grammar. The constructor rejects words that do not fit. The getters turn the
 * stored text into numbers and sizes when asked, and throw a UsageError for a value they cannot
 * read.
 */
#include "tools/playtest/Arguments.h"

#include "tools/playtest/driver/Driver.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace playtest {
namespace {

/// The operands are the words before the first option, each followed by a space or the end.
std::size_t countOperands(const std::string& synopsis) {
    // The added space ends a last operand that no option follows: "DIR" becomes "DIR " and counts
    // one, as does "DIR [--size WxH]" cut at its bracket.
    const std::string operands = (synopsis + ' ').substr(0, synopsis.find('['));
    // An empty synopsis would otherwise count its added space as an operand.
    return synopsis.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(operands, ' '));
}

} // namespace

Arguments::Arguments(std::span<char* const> words, const std::string& synopsis) {
    // An option must stand in the synopsis as `[--size `, whose closing space keeps `--si` from
    // matching. The next word is its value whatever it looks like, and a repeated option keeps the
    // last one.
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string word = words[index];
        if (!word.starts_with("--"))
            m_operands.push_back(word);
        else if (synopsis.find('[' + word + ' ') == std::string::npos)
            throw UsageError("there is no option " + word);
        else if (++index == words.size())
            throw UsageError(word + " needs a value");
        else
            m_options[word] = words[index];
    }
    if (m_operands.size() != countOperands(synopsis))
        throw UsageError("expected " + synopsis);
}

std::optional<std::string> Arguments::text(const std::string& option) const {
    const auto found = m_options.find(option);
    return found == m_options.end() ? std::nullopt : std::optional(found->second);
}

int Arguments::number(const std::string& option, int fallback) const {
    const std::optional<std::string> given = text(option);
    if (!given)
        return fallback;
    int value = 0;
    const char* end = given->data() + given->size();
    const auto [stop, error] = std::from_chars(given->data(), end, value);
    // `12x` fails because the parse stops before the end, and a number too big for an int fails
    // through `error`.
    if (error != std::errc{} || stop != end || value < 0)
        throw UsageError(option + " needs a whole number, not \"" + *given + '"');
    return value;
}

engine::Size Arguments::size() const {
    const std::optional<std::string> given = text("--size");
    if (!given)
        return Setup{}.frame;
    std::istringstream in(*given);
    int width = 0;
    int height = 0;
    // Reading the height has to run into the end of the text, so `1136x640p` is refused.
    if (!(in >> width) || in.get() != 'x' || !(in >> height) || !in.eof() || width < 1 ||
        height < 1)
        throw UsageError("a size is written like 1136x640");
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace playtest
