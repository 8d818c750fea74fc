/*
 * Copies the live settings into a new document ready to be saved. The document's own version is
 * not set here; Version reports it separately.
 */
#pragma once

#include "foundation/serialization/Writer.h"
#include "foundation/serialization/models/SettingsMigratable.h"
#include "foundation/settings/SettingsVo.h"

namespace tindrel {

// Writes the player's settings in their saved form.
class SettingsWriter final : public Writer<SettingsVo, SettingsMigratable> {
public:
    int32_t Version() const override { return 1; }

    // The copy is made switch by switch, so a switch added to both types must be added here too,
    // or it is saved as false whatever the player chose.
    SettingsMigratable WriteData(const SettingsVo& settings) override {
        SettingsMigratable document;
        document.Sounds = settings.Sounds;
        document.Music = settings.Music;
        document.FingerHelper = settings.FingerHelper;
        document.DropBoxes = settings.DropBoxes;
        document.ShowLowLevelCats = settings.ShowLowLevelCats;
        document.DontShowSurveys = settings.DontShowSurveys;
        document.DontShowAd = settings.DontShowAd;
        document.AutoMerge = settings.AutoMerge;
        return document;
    }
};

}  // namespace tindrel
