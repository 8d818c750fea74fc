/*
 * Holds the saved form of the player's settings, together with the table that ties each switch to
 * its JSON name. The table also takes in the fields of the common base.
 */
#pragma once

#include "foundation/serialization/Migratable.h"

namespace tindrel {

// The settings document, version 1: the player's eight option switches.
struct SettingsMigratable : Migratable {
    bool Sounds = false;
    bool Music = false;
    bool FingerHelper = false;
    bool DropBoxes = false;
    bool ShowLowLevelCats = false;
    bool DontShowSurveys = false;
    bool DontShowAd = false;
    bool AutoMerge = false;

    // A new switch needs an entry here besides its member, or it is neither saved nor loaded. The
    // strings are the stored names, so changing one cuts the switch off from the values in
    // existing saves.
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<Migratable>(), json::Field("Sounds", &SettingsMigratable::Sounds),
                            json::Field("Music", &SettingsMigratable::Music),
                            json::Field("FingerHelper", &SettingsMigratable::FingerHelper),
                            json::Field("DropBoxes", &SettingsMigratable::DropBoxes),
                            json::Field("ShowLowLevelCats", &SettingsMigratable::ShowLowLevelCats),
                            json::Field("DontShowSurveys", &SettingsMigratable::DontShowSurveys),
                            json::Field("DontShowAd", &SettingsMigratable::DontShowAd),
                            json::Field("AutoMerge", &SettingsMigratable::AutoMerge));
    }
};

}  // namespace tindrel
