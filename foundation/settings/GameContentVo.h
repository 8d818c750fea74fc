/*
 * Describes one unlockable feature as a data row: which feature it is, the two levels tied to it,
 * its texts and two flags. The row has no logic of its own and does not compare the levels with
 * the player's.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/settings/GameContentType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A piece of game content and the levels that unlock it.
struct GameContentVo {
    // The empty braces give value 0, which is None, so a row that was never filled names no real
    // feature.
    tindrel::GameContentType Key{};
    int32_t UnitLevel = 0;
    int32_t ProfileLevel = 0;
    std::string Icon;
    std::string Localization;
    std::string WindowsName;
    std::string TutorialName;
    bool Saveable = false;
    bool UnlockedShow = false;

    // The quoted names are the JSON members, so renaming a C++ field must leave its string alone
    // or existing data no longer matches.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &GameContentVo::Key),
                            json::Field("UnitLevel", &GameContentVo::UnitLevel),
                            json::Field("ProfileLevel", &GameContentVo::ProfileLevel),
                            json::Field("Icon", &GameContentVo::Icon),
                            json::Field("Localization", &GameContentVo::Localization),
                            json::Field("WindowsName", &GameContentVo::WindowsName),
                            json::Field("TutorialName", &GameContentVo::TutorialName),
                            json::Field("Saveable", &GameContentVo::Saveable),
                            json::Field("UnlockedShow", &GameContentVo::UnlockedShow));
    }
};

}  // namespace tindrel
