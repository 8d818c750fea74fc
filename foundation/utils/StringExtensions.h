#pragma once

#include <string>
#include <string_view>

#include "foundation/utils/EnumValues.h"
#include "platform/core/Culture.h"
#include "platform/core/DateTime.h"
#include "platform/core/Throw.h"

namespace tindrel {

// Small text helpers.
class StringExtensions {
public:
    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    // Content tables mark flags with "YES"; anything else, "yes" included, is false.
    static bool ExelToBool(std::string_view text) { return text == "YES"; }

    // The two joined with '/' unless one is empty, the first already ends in a
    // separator, or the second is rooted (then it stands alone).
    static std::string AddPath(std::string_view text, std::string_view path);

    // The last piece after splitting on '/' and '\', empty pieces dropped;
    // the empty text when there is no piece at all.
    static std::string FileName(std::string_view text);

    // Up to the first '.', unless the text is blank or has none: "12.75" gives "12", ".5" gives "".
    static std::string TruncateNumber(std::string_view text);

    // "<date time> text" with the given local moment in the culture's short date
    // and long time forms. The moment is passed in: the system reads no clock here.
    static std::string AddDateTime(std::string_view text, const core::DateTime& localNow,
                                   const core::Culture& culture = core::Culture::Invariant());

    // The value of T named exactly text. Absent text, or text shorter than two
    // characters, gives T's default; an unknown name fails with ArgumentException.
    template <class T>
    static T ToEnum(const std::string* text) {
        if (text == nullptr) return T{};
        return ToEnum<T>(std::string_view(*text));
    }

    template <class T>
    static T ToEnum(std::string_view text) {
        if (text.size() < 2) return T{};
        for (const auto& [name, value] : EnumValues<T>::Items) {
            if (name == text) return value;
        }
        core::ThrowArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }
};

}  // namespace tindrel
