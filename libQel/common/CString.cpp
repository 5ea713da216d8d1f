/*
 * Builds keys and file names by joining decimal numbers to text.
 */
#include "libQel/common/CString.h"

namespace qel {

std::string CString::intToKey(int n) {
    return std::to_string(n);
}

std::string CString::intToKey(int a, int b) {
    return intToKey(a) + '_' + intToKey(b);
}

std::string CString::getFileName(const std::string& prefix, const std::string& suffix,
                                 const std::string& separator, int a, int b) {
    std::string name = prefix;
    // Zero is kept, unlike a negative: "a", ".png", "_", 0 and -1 give "a_0.png".
    for (const int number : {a, b}) {
        if (number >= 0)
            name += separator + intToKey(number);
    }
    return name + suffix;
}

} // namespace qel
