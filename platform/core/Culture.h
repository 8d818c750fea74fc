#pragma once

#include <string>

namespace tindrel::core {

// Number and date conventions, always passed in; the process locale is never read.
struct Culture {
    std::string Name;  // "" is the invariant culture
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongTimePattern = "HH:mm:ss";

    static const Culture& Invariant() {
        static const Culture invariant{};
        return invariant;
    }
};

}  // namespace tindrel::core
