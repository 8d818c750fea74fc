#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefValue.h"

namespace tindrel::prefs {

// The player's stored preferences: a flat map from a text key to one text,
// 32-bit integer or float value. Writing a key with another kind replaces the
// old value. A key that is absent or holds another kind reads as the default
// ("", 0 and 0.0 unless one is given), as the engine's preferences did.
// Writes are visible at once and durable once Save has returned true, or once
// SaveAsync has answered true. Main thread only.
class IPlayerPrefs {
public:
    // Whether the writes handed over reached the disk.
    using SavedCallback = std::function<void(bool stored)>;

    virtual ~IPlayerPrefs() = default;

    void SetString(std::string_view key, std::string_view value);
    // The text that `encode` makes, for a value too costly to encode on the
    // frame (a save document). The store may run it later and on its writer,
    // but runs it once, before the key is read or committed; so it may touch
    // only what it owns, which must not change. This form runs it at once.
    using Encoder = std::function<std::string()>;
    virtual void SetStringLater(std::string_view key, Encoder encode);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    // True for a key of any kind, the empty text included.
    bool HasKey(std::string_view key) const;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable. False when it could not (logged once
    // while saves keep failing); the writes are then kept and the next save
    // tries again.
    virtual bool Save() = 0;
    // Hands every write so far to the store to make durable and returns without
    // waiting for the disk where the store can (the file store commits them on
    // its writer, in one transaction). onSaved runs on this thread, at once or
    // from CollectSaves or a later SaveAsync or Save. A failure is handled as
    // Save's is. This form saves at once.
    virtual void SaveAsync(SavedCallback onSaved = {});
    // Runs the onSaved of the saves that have ended.
    virtual void CollectSaves() {}

protected:
    virtual void Store(std::string_view key, PrefValue value) = 0;
    // The value under the key, or null; valid until the next change.
    virtual const PrefValue* Find(std::string_view key) const = 0;
};

}  // namespace tindrel::prefs
