/*
 * Keeps preferences in a map and counts the saves asked for, without writing them anywhere.
 */
#include "platform/prefs/MemoryPlayerPrefs.h"

#include <utility>

namespace tindrel::prefs {

void MemoryPlayerPrefs::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
    }
}

void MemoryPlayerPrefs::DeleteAll() { _values.clear(); }

bool MemoryPlayerPrefs::Save() {
    ++_saveCount;
    return true;
}

void MemoryPlayerPrefs::SaveAsync(SavedCallback onSaved) {
    ++_saveAsyncCount;
    // The base calls Save, so one SaveAsync raises both counters by one.
    IPlayerPrefs::SaveAsync(std::move(onSaved));
}

void MemoryPlayerPrefs::Store(std::string_view key, PrefValue value) {
    // Looks up by view first, so a key string is built for new keys only.
    if (auto it = _values.find(key); it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

const PrefValue* MemoryPlayerPrefs::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it != _values.end() ? &it->second : nullptr;
}

}  // namespace tindrel::prefs
