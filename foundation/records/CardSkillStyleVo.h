/*
 * A flat group of five strings that CardStyleVo embeds as its SkillStyle, with a table that gives
 * each its JSON key.
 */
#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// How a card's skill is shown: image, name and description keys.
struct CardSkillStyleVo {
    std::string Image;
    std::string SkillName;
    // This key belongs to the skill. CardStyleVo has a DescriptionKey of its own for the card, and
    // the two stay apart because this one sits inside the nested SkillStyle.
    std::string DescriptionKey;
    std::string ShortDescriptionKey;
    std::string SkillMultiplierSymbol;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Image", &CardSkillStyleVo::Image),
                            json::Field("SkillName", &CardSkillStyleVo::SkillName),
                            json::Field("DescriptionKey", &CardSkillStyleVo::DescriptionKey),
                            json::Field("ShortDescriptionKey", &CardSkillStyleVo::ShortDescriptionKey),
                            json::Field("SkillMultiplierSymbol", &CardSkillStyleVo::SkillMultiplierSymbol));
    }
};

}  // namespace tindrel
