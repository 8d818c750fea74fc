/*
 * Reads records from JSON text and writes them back, checking the parsed members and, in most
 * cases, the exact text. FromText fills an object that already exists, so members absent from the
 * text keep their values, in nested objects too. ToText writes members in a fixed order, whatever
 * order they were read in, which is what makes comparing whole texts possible. The decimal test
 * also covers input that must be refused, with the path of the bad member and the target left
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/records/CardRarityStyleVo.h"
#include "foundation/records/LootboxSettingsVo.h"
#include "foundation/settings/SpriteVo.h"
#include "foundation/items/HangarState.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/UnitState.h"
#include "foundation/offers/OfferSettingsVo.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"
#include "tests/foundation/numbers/NumberPrinters.h"

namespace tindrel {
namespace {

// Written by hand from the stored form, not produced by the writer.
constexpr const char* ItemRow =
    R"({"Name":"Tabby","Id":3,"Level":2,)"
    R"("Parameters":{"Speed":{"add":{"bigInt":"0","decimalCount":0},"sub":{"bigInt":"0","decimalCount":0},)"
    R"("multiply":{"bigInt":"1","decimalCount":0},"amount":{"bigInt":"125","decimalCount":2}},)"
    R"("Profit":{"add":{"bigInt":"5","decimalCount":0},"sub":{"bigInt":"0","decimalCount":0},)"
    R"("multiply":{"bigInt":"15","decimalCount":1},"amount":{"bigInt":"100000000000000000000000","decimalCount":0}}},)"
    R"("Prices":[{"Type":0,"Value":"250"},{"Type":1,"Value":"3"}],"UpgradeLevel":4})";

TEST(JsonRoundTripTest, ItemRowWithOperationsAndPrices) {
    ItemVo row;
    json::FromText(ItemRow, row);
    EXPECT_EQ(row.Name, "Tabby");
    EXPECT_EQ(row.Level, 2);
    // A mantissa of 125 with 2 decimals is 1.25. Adding 0, subtracting 0 and multiplying by 1
    // leave it as it is.
    EXPECT_EQ(row.Parameters.Speed.Value(), BigDecimal(mpz_class(125), 2));
    // The amount is 10^23, the factor is 15 with one decimal, so 1.5, and 5 is added after
    // multiplying. Adding first would give an ending of 7.5 instead of 5. All digits must survive,
    // which a double could not manage.
    EXPECT_EQ(row.Parameters.Profit.Value().ToString(), "150000000000000000000005.0");
    // The price is found by its currency type, not by its position, and its value is stored as a
    // string but read as a number.
    EXPECT_EQ(row.GetPrice(ECurrencyType::Hard).Value, 3);
    EXPECT_EQ(row.UpgradeLevel, 4);

    // The whole text is compared, so member order and the choice between quoted and plain numbers
    // are part of the stored form.
    EXPECT_EQ(json::ToText(row), ItemRow);
}

TEST(JsonRoundTripTest, NestedLootboxRowKeepsEveryLevel) {
    constexpr const char* text =
        R"({"Id":2,"Name":"Gold box","Rarity":3,"Price":150,"Cooldown":0,"MaxAvailable":5,)"
        R"("Rewards":{"ScienceReward":{"ScienceMin":10,"ScienceMax":20},)"
        R"("ValtorRewards":[{"Amount":5,"Weight":0.25},{"Amount":50,"Weight":0.75}],)"
        R"("CardRewards":[{"Rarity":2,"ObligatoryAmount":1,"AdditionalAmount":2,"AdditionalDropProbability":0.1,)"
        R"("DropAmountMin":1,"DropAmountMax":3}]}})";
    LootboxSettingsVo row;
    json::FromText(text, row);
    // Rarity means a different enum at each level: 3 on the box is ELootboxRarity::Legendary,
    // while 2 in a card row is ECardRarity::Epic.
    EXPECT_EQ(row.Rarity, ELootboxRarity::Legendary);
    EXPECT_EQ(row.Rewards.ScienceReward.ScienceMax, 20);
    ASSERT_EQ(row.Rewards.ValtorRewards.size(), 2u);
    EXPECT_FLOAT_EQ(row.Rewards.ValtorRewards[1].Weight, 0.75f);
    ASSERT_EQ(row.Rewards.CardRewards.size(), 1u);
    EXPECT_EQ(row.Rewards.CardRewards[0].Rarity, ECardRarity::Epic);
    EXPECT_FLOAT_EQ(row.Rewards.CardRewards[0].AdditionalDropProbability, 0.1f);

    // The text holds 0.1, which has no exact binary form. The writer must still give back 0.1, not
    // the longer digits of the nearest float.
    EXPECT_EQ(json::ToText(row), text);
}

TEST(JsonRoundTripTest, OfferOverwritesOnlyWhatTheTextHolds) {
    OfferSettingsVo offer;
    // Key, Discount and the nested Priority are set beforehand and do not appear in the text. They
    // would be lost if the reader replaced the offer or its Conditions with a new object.
    offer.Key = "kept";
    offer.Discount = 30;
    offer.Conditions.Priority = EAppearancePriority::High;
    json::FromText(R"({"Price":4.99,"Conditions":{"IsShownOnGameStart":true,)"
                   R"("FirstAppearanceConditions":[{"Key":2,"Value":"12"}]},)"
                   R"("ShopSettings":{"ShopCategory":3,"Order":2}})",
                   offer);
    EXPECT_EQ(offer.Key, "kept");
    EXPECT_EQ(offer.Discount, 30);
    EXPECT_FLOAT_EQ(offer.Price, 4.99f);
    EXPECT_TRUE(offer.Conditions.IsShownOnGameStart);
    EXPECT_EQ(offer.Conditions.Priority, EAppearancePriority::High);  // absent in the nested object
    ASSERT_EQ(offer.Conditions.FirstAppearanceConditions.size(), 1u);
    // The numbers in the text are enum values: condition key 2 is ProfileLevel, and shop category
    // 3 below is SpecialOffers.
    EXPECT_EQ(offer.Conditions.FirstAppearanceConditions[0].Key, EOfferAppearanceCondition::ProfileLevel);
    EXPECT_EQ(offer.Conditions.FirstAppearanceConditions[0].Value, "12");
    EXPECT_EQ(offer.ShopSettings.ShopCategory, EShopCategory::SpecialOffers);

    // The second offer starts from defaults, so equal texts show that each member the writer puts
    // out is also read back.
    OfferSettingsVo again;
    json::FromText(json::ToText(offer), again);
    EXPECT_EQ(json::ToText(again), json::ToText(offer));
}

TEST(JsonRoundTripTest, UidsAreNestedObjects) {
    // A state that was never given an id is written with -1, inside an object of its own and not
    // as a bare number.
    EXPECT_EQ(json::ToText(Serialization::Models::HangarState{}), R"({"Uid":{"_value":-1}})");

    Serialization::Models::UnitState unit;
    json::FromText(R"({"IsBoosted":true,"Id":4,"Type":1,"Uid":{"_value":17}})", unit);  // any member order
    EXPECT_EQ(unit.Uid, Uid(17));
    EXPECT_EQ(unit.Type, ItemType::Unit);
    // The members come back as Uid, Type, Id, IsBoosted, although the text above had IsBoosted
    // first and Uid last.
    EXPECT_EQ(json::ToText(unit), R"({"Uid":{"_value":17},"Type":1,"Id":4,"IsBoosted":true})");
}

TEST(JsonRoundTripTest, DecimalsInTheirStoredForm) {
    struct Case {
        const char* text;
        const char* mantissa;
        int count;
    };
    // A missing bigInt reads as 0 while the count given beside it is kept, and a missing count
    // reads as 0. The last row is the largest count accepted, since 1001 is refused below.
    const Case cases[] = {
        {R"({"amount":{"bigInt":"","decimalCount":3}})", "0", 3},
        {R"({"amount":{"decimalCount":2}})", "0", 2},
        {R"({"amount":{"bigInt":"-12345"}})", "-12345", 0},
        {R"({"amount":{"bigInt":"1","decimalCount":1000}})", "1", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Operation op;
        json::FromText(c.text, op);
        EXPECT_EQ(op.Amount().Mantissa().get_str(), c.mantissa);
        EXPECT_EQ(op.Amount().DecimalCount(), c.count);
    }

    // A count beyond any real amount's would make the first addition align to
    // it, at a cost in proportion.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"amount":{"bigInt":"1.5"}})", "amount.bigInt"},
        {R"({"amount":{"decimalCount":-1}})", "amount.decimalCount"},
        {R"({"amount":{"bigInt":"1","decimalCount":1001}})", "amount.decimalCount"},
        {R"({"amount":{"bigInt":"1","decimalCount":50000000}})", "amount.decimalCount"},
        {R"({"amount":7})", "amount"},
    };
    for (const auto& [text, path] : bad) {
        SCOPED_TRACE(text);
        // The operation starts at 9 so that the check after the catch can show that a refused text
        // changes nothing in it.
        Operation op(BigDecimal(mpz_class(9), 0));
        try {
            json::FromText(text, op);
            ADD_FAILURE() << "accepted";
        } catch (const json::JsonException& e) {
            // The path goes as deep as the fault: a bad inner value is reported as amount.bigInt
            // or amount.decimalCount, but a plain 7 in place of the object is reported as amount.
            EXPECT_EQ(e.Path(), path);
        }
        EXPECT_EQ(op.Amount(), BigDecimal(mpz_class(9), 0));
    }
}

TEST(JsonRoundTripTest, EngineStandInsInRecords) {
    constexpr const char* style =
        R"({"Rarity":1,"BorderColor":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
        R"("BackgroundColor":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},)"
        R"("LocalizationKey":"rarity.rare","RewardLocalizationKey":"reward.rare",)"
        R"("SingleCardIconColor":{"r":0.25,"g":0.25,"b":0.25,"a":1.0}})";
    CardRarityStyleVo rarity;
    json::FromText(style, rarity);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(rarity.BorderColor, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // Colour parts are written with a decimal point even when whole, as in 1.0, while the enum
    // Rarity stays a plain 1. The fractions 0.5 and 0.25 are exact in binary, so the texts can
    // match.
    EXPECT_EQ(json::ToText(rarity), style);

    constexpr const char* look =
        R"({"Index":0,"Level":3,"Sprite":"cats/cat3","SpriteTop":"",)"
        R"("TrailColor":{"ColorKeys":[{"Color":{"r":1.0,"g":0.0,"b":0.0,"a":1.0},"Time":0.0},)"
        R"({"Color":{"r":0.0,"g":0.0,"b":1.0,"a":0.5},"Time":1.0}]}})";
    SpriteVo sprite;
    json::FromText(look, sprite);
    // The sprite is a bare string in the text but an object with a Name in the record.
    EXPECT_EQ(sprite.Sprite.Name, "cats/cat3");
    ASSERT_EQ(sprite.TrailColor.ColorKeys.size(), 2u);
    EXPECT_FLOAT_EQ(sprite.TrailColor.ColorKeys[1].Color.a, 0.5f);
    EXPECT_EQ(json::ToText(sprite), look);
}

}  // namespace
}  // namespace tindrel
