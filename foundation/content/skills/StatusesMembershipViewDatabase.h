/*
 * Holds one offer background sprite and the list of membership view models, both filled from JSON
 * text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/records/Sprite.h"
#include "foundation/records/StatusMembershipViewModel.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The looks of the membership screens.
class StatusesMembershipViewDatabase {
public:
    static constexpr std::string_view TableName = "statuses_membership_view_config";
    static std::shared_ptr<StatusesMembershipViewDatabase> ReadJson(std::string_view text);

    // The reference points into this table, so it is good only as long as the table lives.
    const Sprite& GetOfferBackground() const { return _offerBackground; }
    const StatusMembershipViewModel& GetModel(int32_t id) const;

    std::vector<StatusMembershipViewModel> Models;

    static constexpr auto JsonFields() {
        // The key keeps the leading underscore because it must match the data; being a member,
        // this function may name the private field.
        return json::Fields(json::Field("_offerBackground", &StatusesMembershipViewDatabase::_offerBackground),
                            json::Field("Models", &StatusesMembershipViewDatabase::Models));
    }

private:
    Sprite _offerBackground;
};

}  // namespace tindrel
