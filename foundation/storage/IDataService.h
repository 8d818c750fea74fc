#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

// The game's key-value store over the stored preferences. Adds three encodings
// to the preferences' own kinds: 64-bit integers as decimal text, booleans as
// the integers 1 and 0 (only 1 reads as true), records as their JSON text.
// Setters do not flush: callers that need durability call Save.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual std::string GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // The text that `encode` makes, possibly later and off this thread (see
    // IPlayerPrefs::SetStringLater). This form runs it at once.
    virtual void SetStringLater(std::string_view key, std::function<std::string()> encode) {
        SetString(key, encode());
    }

    virtual int32_t GetInt(std::string_view key) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;

    // Stored text that is not a whole number in range reads as 0, also when a
    // default is given (the default is only for an absent key).
    virtual int64_t GetLong(std::string_view key) = 0;
    virtual int64_t GetLong(std::string_view key, int64_t defaultValue) = 0;
    virtual void SetLong(std::string_view key, int64_t value) = 0;

    virtual float GetFloat(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual bool GetBool(std::string_view key) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;

    virtual bool Has(std::string_view key) = 0;
    virtual void Delete(std::string_view key) = 0;
    // Makes the writes so far durable; false when the store could not be
    // written (the writes stay in memory and the next Save tries again).
    virtual bool Save() = 0;
    // Starts making the writes so far durable without waiting for the disk;
    // onSaved learns the outcome later, on this thread (see IPlayerPrefs::SaveAsync).
    // This form saves at once.
    virtual void SaveAsync(std::function<void(bool stored)> onSaved = {}) {
        const bool stored = Save();
        if (onSaved) onSaved(stored);
    }
    virtual void Load() = 0;
    // Removes every stored key, the backend client's own keys included.
    virtual void Clear() = 0;

    // Records: nothing (or the default) when the key is absent or empty. A text
    // that does not read as the record is treated as absent: the default is
    // returned and the fault logged (without the text, which may hold personal data).
    template <class T>
    std::optional<T> GetObject(std::string_view key) {
        return GetObjectOr<T>(key, std::nullopt);
    }

    template <class T>
    T GetObject(std::string_view key, T defaultValue) {
        auto value = GetObjectOr<T>(key, std::optional<T>(std::move(defaultValue)));
        return std::move(*value);
    }

    template <class T>
    void SetObject(std::string_view key, const T& value) {
        SetString(key, json::ToText(value));
    }

private:
    template <class T>
    std::optional<T> GetObjectOr(std::string_view key, std::optional<T> defaultValue) {
        if (!Has(key)) return defaultValue;
        std::string text = GetString(key);
        if (text.empty()) return defaultValue;
        T record{};
        try {
            json::FromText(text, record);
        } catch (const std::exception& error) {
            ReportUnreadable(key, error);
            return defaultValue;
        }
        return record;
    }

    static void ReportUnreadable(std::string_view key, const std::exception& error);
};

}  // namespace tindrel
