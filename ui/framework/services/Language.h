/*
 * Numbers the languages used by the localization code and gives the JSON enum support the first
 * and last of them.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The languages a localization table can carry. English is the fallback.
enum class Language : int32_t {
    // The numbers run from 0 to 32 without gaps. Add new languages at the end, since renumbering
    // changes the meaning of any data that holds a number.
    Arabic = 0,
    Belarusian = 1,
    Bulgarian = 2,
    Catalan = 3,
    Czech = 4,
    ChineseSimplified = 5,
    ChineseTraditional = 6,
    Danish = 7,
    Dutch = 8,
    English = 9,
    Estonian = 10,
    Finnish = 11,
    French = 12,
    German = 13,
    Greek = 14,
    Italian = 15,
    Japanese = 16,
    Korean = 17,
    Latvian = 18,
    Norwegian = 19,
    Polish = 20,
    Portuguese = 21,
    Russian = 22,
    SerboCroatian = 23,
    Slovak = 24,
    Slovenian = 25,
    Spanish = 26,
    Swedish = 27,
    Thai = 28,
    Turkish = 29,
    Ukrainian = 30,
    Vietnamese = 31,
    Indonesian = 32,
};

// Last must move when a language is added after Indonesian, or the range would end before it.
template <>
struct json::EnumRange<Language> {
    static constexpr Language First = Language::Arabic;
    static constexpr Language Last = Language::Indonesian;
};

}  // namespace tindrel
