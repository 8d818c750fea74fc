/*
 * Plain drawing data for a membership status, made of colours and sprites. It holds image names
 * and no loaded images, and it carries only a numeric Id, with no StatusType, to identify the
 * status it belongs to.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Color.h"
#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How a membership status is drawn: ribbon, outline and icon.
struct StatusMembershipViewModel {
    int32_t Id = 0;
    tindrel::Color RibbonColor;
    tindrel::Color NameOutline;
    // In JSON each sprite is a bare string, as Codec<Sprite> reads it: "gold" sets Name to "gold",
    // while a number or object is reported through FailKind. A default sprite has an empty name,
    // meaning no image.
    tindrel::Sprite StatusIcon;
    tindrel::Sprite DailyRewardImage;
    tindrel::Sprite ImmediateRewardImage;
    tindrel::Sprite OfferImage;
    tindrel::Sprite OfferMenuImage;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &StatusMembershipViewModel::Id),
                            json::Field("RibbonColor", &StatusMembershipViewModel::RibbonColor),
                            json::Field("NameOutline", &StatusMembershipViewModel::NameOutline),
                            json::Field("StatusIcon", &StatusMembershipViewModel::StatusIcon),
                            json::Field("DailyRewardImage", &StatusMembershipViewModel::DailyRewardImage),
                            json::Field("ImmediateRewardImage", &StatusMembershipViewModel::ImmediateRewardImage),
                            json::Field("OfferImage", &StatusMembershipViewModel::OfferImage),
                            json::Field("OfferMenuImage", &StatusMembershipViewModel::OfferMenuImage));
    }
};

}  // namespace tindrel
