#include "platform/core/NumberFormat.h"

namespace tindrel::core {

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string out;
    if (!digits.empty() && digits.front() == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    out.reserve(out.size() + digits.size() + (digits.size() / 3) * separator.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace tindrel::core
