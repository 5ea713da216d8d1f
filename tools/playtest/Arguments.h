#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// A command line that makes no sense. `main` answers it with the usage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a command's name: its operands, and options of the form `--name value`.
class Arguments {
public:
    /// `synopsis` is the command's line of the usage, such as "DIR [--size WxH]". Words that do not
    /// fit it are a UsageError, as is asking for a number where there is none.
    Arguments(std::span<char* const> words, const std::string& synopsis);

    const std::string& operand(std::size_t index) const { return m_operands.at(index); }
    std::optional<std::string> text(const std::string& option) const;
    /// Never negative.
    int number(const std::string& option, int fallback) const;
    std::uint32_t seed() const { return static_cast<std::uint32_t>(number("--seed", 1)); }
    /// The window's size in pixels, as `--size WxH` gives it, or else the driver's default.
    engine::Size size() const;

private:
    std::vector<std::string> m_operands;
    std::map<std::string, std::string> m_options;
};

} // namespace playtest
