#pragma once

#include <string>

namespace qel {

/// Builders of table keys and of numbered file names.
class CString {
public:
    CString() = delete;

    /// 12 gives "12".
    static std::string intToKey(int n);
    /// (3, 7) gives "3_7".
    static std::string intToKey(int a, int b);

    /// ("effect_elec", ".png", "_", 10001) gives "effect_elec_10001.png". A negative number is left
    /// out with its separator.
    static std::string getFileName(const std::string& prefix, const std::string& suffix,
                                   const std::string& separator, int a, int b = -1);
};

} // namespace qel
