/*
 * Declares the concrete store that services receive as IDataService, with the preferences injected
 * through Deps. The record functions inherited from the interface are built on Has, GetString and
 * SetString, so changing any of these three also changes how records are read and written.
 */
#pragma once

#include <memory>

#include "foundation/storage/IDataService.h"
#include "platform/di/Inject.h"
#include "platform/prefs/IPlayerPrefs.h"

namespace tindrel {

// IDataService straight over the stored preferences; keeps no state of its own.
class DataService final : public IDataService {
public:
    using Deps = di::Inject<prefs::IPlayerPrefs>;

    // The pointer must not be null: it is kept as given, and every override except Load
    // dereferences it without a check.
    explicit DataService(std::shared_ptr<prefs::IPlayerPrefs> prefs);

    std::string GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetStringLater(std::string_view key, std::function<std::string()> encode) override;

    int32_t GetInt(std::string_view key) override;
    int32_t GetInt(std::string_view key, int32_t defaultValue) override;
    void SetInt(std::string_view key, int32_t value) override;

    int64_t GetLong(std::string_view key) override;
    // The default covers an absent key only; malformed text under an existing key still reads as
    // 0.
    int64_t GetLong(std::string_view key, int64_t defaultValue) override;
    void SetLong(std::string_view key, int64_t value) override;

    float GetFloat(std::string_view key) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    void SetFloat(std::string_view key, float value) override;

    bool GetBool(std::string_view key) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;

    bool Has(std::string_view key) override;
    void Delete(std::string_view key) override;
    bool Save() override;
    // The default argument is repeated because C++ takes it from the static type of the call, not
    // from the overridden function.
    void SaveAsync(std::function<void(bool stored)> onSaved = {}) override;
    void Load() override;
    void Clear() override;

private:
    std::shared_ptr<prefs::IPlayerPrefs> _prefs;
};

}  // namespace tindrel
