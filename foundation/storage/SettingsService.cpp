/*
 * Moves the player's switches between one shared settings object and a JSON text in the data
 * service. Load fills the object from the stored text, and falls back to SetDefault when the text
 * is absent or unreadable. SetDefault in turn calls Save, so the defaults are stored as well.
 */
#include "foundation/storage/SettingsService.h"

#include <utility>

#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

SettingsService::SettingsService(std::shared_ptr<SettingsVo> settings,
                                 std::shared_ptr<SettingsSerialization> serialization,
                                 std::shared_ptr<IDataService> dataService)
    : _settings(std::move(settings)), _serialization(std::move(serialization)), _dataService(std::move(dataService)) {}

void SettingsService::Save() {
    SettingsMigratable document = _serialization->SerializeProfile(*_settings);
    _dataService->SetString(StoredKeys::Settings, json::ToText(document));
    // SetString does not flush, so this call is what asks for the new text to be made durable.
    _dataService->Save();
}

void SettingsService::Load() {
    _dataService->Load();
    if (!_dataService->Has(StoredKeys::Settings)) {
        SetDefault();
        return;
    }
    SettingsMigratable document;
    try {
        json::FromText(_dataService->GetString(StoredKeys::Settings), document);
    } catch (const std::exception& error) {
        core::Log::Warning("SettingsService",
                           std::string("Stored settings are unreadable; defaults are stored instead: ") + error.what());
        SetDefault();
        return;
    }
    // Values are copied into the existing object, so holders of the pointer from GetSetting see
    // them. Copying starts only after the whole text has parsed, so a failed parse never leaves a
    // half-read mix here.
    _settings->Music = document.Music;
    _settings->Sounds = document.Sounds;
    _settings->FingerHelper = document.FingerHelper;
    _settings->DropBoxes = document.DropBoxes;
    _settings->ShowLowLevelCats = document.ShowLowLevelCats;
    _settings->DontShowSurveys = document.DontShowSurveys;
    _settings->DontShowAd = document.DontShowAd;
    _settings->AutoMerge = document.AutoMerge;
}

void SettingsService::SetDefault() {
    // The reset must come first, since Save serializes whatever the shared object holds.
    _settings->SetDefault();
    Save();
}

}  // namespace tindrel
