/*
 * Keeps two colours and two independent lists of styles, all filled from one JSON text through
 * JsonFields. The setters replace one list at a time, and the getters and look-ups return
 * references into the object, so these last no longer than the table.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/cards/ICardStyleDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The card style table, read from its JSON.
class CardStyleDatabase final : public ICardStyleDatabase {
public:
    static constexpr std::string_view TableName = "card_style_config";
    static std::shared_ptr<CardStyleDatabase> ReadJson(std::string_view text);

    const Color& DefaultExperienceScaleColor() const override { return defaultExperienceScaleColor; }
    const Color& UpgradableExperienceScaleColor() const override { return upgradableExperienceScaleColor; }
    const std::vector<CardRarityStyleVo>& CardRarityStyleVos() const override { return cardRarityStyleVos; }
    void SetCardRarityStyleVos(std::vector<CardRarityStyleVo> rows) override { cardRarityStyleVos = std::move(rows); }
    const std::vector<CardStyleVo>& CardStyleVos() const override { return cardStyleVos; }
    // Ends the life of the rows behind earlier GetByCardId results; the rarity rows and references
    // to them are untouched.
    void SetCardStyleVos(std::vector<CardStyleVo> rows) override { cardStyleVos = std::move(rows); }
    const CardRarityStyleVo& GetByRarity(ECardRarity rarity) const override;
    const CardStyleVo& GetByCardId(int32_t id) const override;

    // Pairs each JSON key with the member it fills. A new member needs an entry here to be read,
    // and a key missing from the text leaves its member as the constructor made it.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("defaultExperienceScaleColor", &CardStyleDatabase::defaultExperienceScaleColor),
                            json::Field("upgradableExperienceScaleColor", &CardStyleDatabase::upgradableExperienceScaleColor),
                            json::Field("cardRarityStyleVos", &CardStyleDatabase::cardRarityStyleVos),
                            json::Field("cardStyleVos", &CardStyleDatabase::cardStyleVos));
    }

private:
    Color defaultExperienceScaleColor;
    Color upgradableExperienceScaleColor;
    std::vector<CardRarityStyleVo> cardRarityStyleVos;
    std::vector<CardStyleVo> cardStyleVos;
};

}  // namespace tindrel
