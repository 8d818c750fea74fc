/*
 * Pairs a card id with its display strings and embeds the look of its skill, so one record covers
 * both and JSON nests the skill part under its own key.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/CardSkillStyleVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How one card is shown: its images and description key.
struct CardStyleVo {
    int32_t Id = 0;
    std::string Image;
    std::string PlatformImage;
    std::string DescriptionKey;
    // Held by value, so it is present even when unset, with empty strings in it.
    tindrel::CardSkillStyleVo SkillStyle;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &CardStyleVo::Id),
                            json::Field("Image", &CardStyleVo::Image),
                            json::Field("PlatformImage", &CardStyleVo::PlatformImage),
                            json::Field("DescriptionKey", &CardStyleVo::DescriptionKey),
                            json::Field("SkillStyle", &CardStyleVo::SkillStyle));
    }
};

}  // namespace tindrel
