/*
 * Builds the typed setters and getters on two virtual methods, Store and Find. Setters wrap the
 * value in its PrefValue kind; getters look for that kind and fall back to the default.
 */
#include "platform/prefs/IPlayerPrefs.h"

#include <utility>

namespace tindrel::prefs {

namespace {

template <typename T>
const T* FindKind(const PrefValue* value) {
    // get_if gives null for another kind, so an int read through GetFloat yields the default and
    // is not converted.
    return value != nullptr ? std::get_if<T>(value) : nullptr;
}

}  // namespace

void IPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store(key, PrefValue(std::in_place_type<std::string>, value));
}

void IPlayerPrefs::SetStringLater(std::string_view key, Encoder encode) { SetString(key, encode()); }

void IPlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store(key, PrefValue(std::in_place_type<int32_t>, value));
}

void IPlayerPrefs::SetFloat(std::string_view key, float value) {
    Store(key, PrefValue(std::in_place_type<float>, value));
}

std::string IPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* text = FindKind<std::string>(Find(key));
    // Returns a copy, as the pointer from Find ends with the next change.
    return text != nullptr ? *text : std::string(defaultValue);
}

int32_t IPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto* number = FindKind<int32_t>(Find(key));
    return number != nullptr ? *number : defaultValue;
}

float IPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto* number = FindKind<float>(Find(key));
    return number != nullptr ? *number : defaultValue;
}

void IPlayerPrefs::SaveAsync(SavedCallback onSaved) {
    // Save is virtual, so a store that overrides it alone still gets its own saving here.
    const bool stored = Save();
    if (onSaved) onSaved(stored);
}

bool IPlayerPrefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

}  // namespace tindrel::prefs
