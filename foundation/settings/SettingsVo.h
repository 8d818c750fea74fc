/*
 * Keeps eight on/off options and maps them to JSON. A freshly constructed object is not yet a new
 * player's setup: it has only AutoMerge on, and SetDefault must be called to turn on the other
 * four.
 */
#pragma once

#include "platform/json/Fields.h"

namespace tindrel {

// The player's option switches.
class SettingsVo {
public:
    bool Sounds = false;
    bool Music = false;
    bool FingerHelper = false;
    bool DropBoxes = false;
    bool ShowLowLevelCats = false;
    bool DontShowSurveys = false;
    bool DontShowAd = false;
    // The one switch that starts on, so it stays on in an object that nobody has filled or reset.
    bool AutoMerge = true;

    // The switches of a new player: sound, music, hints, box drops and
    // auto-merge on; the rest off.
    void SetDefault() {
        // All eight switches are assigned, the false ones too, so the call also resets an object
        // already in use: a DontShowAd of true goes back to false. A new switch needs a line here.
        Sounds = true;
        Music = true;
        FingerHelper = true;
        DropBoxes = true;
        ShowLowLevelCats = false;
        DontShowSurveys = false;
        DontShowAd = false;
        AutoMerge = true;
    }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Sounds", &SettingsVo::Sounds), json::Field("Music", &SettingsVo::Music),
                            json::Field("FingerHelper", &SettingsVo::FingerHelper),
                            json::Field("DropBoxes", &SettingsVo::DropBoxes),
                            json::Field("ShowLowLevelCats", &SettingsVo::ShowLowLevelCats),
                            json::Field("DontShowSurveys", &SettingsVo::DontShowSurveys),
                            json::Field("DontShowAd", &SettingsVo::DontShowAd),
                            json::Field("AutoMerge", &SettingsVo::AutoMerge));
    }
};

}  // namespace tindrel
