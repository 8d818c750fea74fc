#pragma once

#include <string>

namespace tindrel::core {

// Number and date conventions, always passed in; the process locale is never read.
// The defaults are the invariant culture's.
struct Culture {
    std::string Name;  // "" is the invariant culture
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongTimePattern = "HH:mm:ss";
    // Decimals of "F" and "N" when the format gives no precision.
    int NumberDecimalDigits = 2;
    // What '/' and ':' stand for inside date and time patterns.
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";

    // The general date-and-time form ("G"): short date, a blank, long time.
    std::string GeneralPattern() const { return ShortDatePattern + " " + LongTimePattern; }

    static const Culture& Invariant() {
        static const Culture invariant{};
        return invariant;
    }
};

}  // namespace tindrel::core
