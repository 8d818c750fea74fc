/*
 * Checks the look-ups of the icon, sound, wheel, offer, link and tester tables, each built from a
 * short JSON text by TableFrom. Two kinds of miss are kept apart: look-ups by a required key throw
 * a message naming the table, while optional relations return a null pointer and device checks
 * return false. Key matching is exact, including case, and where keys repeat the earlier row is
 * the one found.
 */
#include <gtest/gtest.h>

#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/DynamicLinkSettings.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/ShopIconsDatabase.h"
#include "foundation/content/settings/SoundsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/settings/TesterDeviceIdDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "tests/foundation/content/TableTesting.h"

namespace tindrel {
namespace {

using testing::ExpectFailure;
using testing::TableFrom;

TEST(SettingsTablesTest, IconTablesNameThemselvesInTheirMisses) {
    // Two rows share the name "Coin"; "coin" below comes from the first. The look-up matches the
    // Name column, but the returned sprite's Name holds the text of the Sprite column.
    auto icons = TableFrom<IconsDatabase>(R"({"Sprites":[{"Name":"Coin","Sprite":"coin"},{"Name":"Coin","Sprite":"other"}]})");
    auto shopIcons = TableFrom<ShopIconsDatabase>(R"({"Sprites":[{"Name":"Pack","Sprite":"pack"}]})");
    // Going through the shared base type shows that each concrete table still puts its own name
    // into the error.
    const AIconsDatabase& a = *icons;
    const AIconsDatabase& b = *shopIcons;
    EXPECT_EQ(a.Get("Coin").Name, "coin");
    EXPECT_EQ(b.Get("Pack").Name, "pack");
    ExpectFailure([&] { a.Get("coin"); }, "[IconsDatabase] There is no Sprite with name: coin");
    ExpectFailure([&] { b.Get("Coin"); }, "[ShopIconsDatabase] There is no Sprite with name: Coin");
}

TEST(SettingsTablesTest, SoundsKeepTheirOwnMessageForm) {
    auto sounds = TableFrom<SoundsDatabase>(
        R"({"SFX":[{"Name":"Earning","Clip":"sfx_earning"}],"Soundtracks":[{"Name":"Main","Clip":"music"}]})");
    EXPECT_EQ(sounds->GetSFXClip("Earning"), "sfx_earning");
    EXPECT_EQ(sounds->GetSoundtracksClip("Main"), "music");
    // "Main" exists only among the soundtracks and "Earning" only among the effects, so each
    // look-up must stay inside its own list and word its error accordingly.
    ExpectFailure([&] { sounds->GetSFXClip("Main"); }, "[SoundsDatabase]Clip with name: Main not found");
    ExpectFailure([&] { sounds->GetSoundtracksClip("Earning"); }, "[SoundsDatabase]Soundtrack with name: Earning not found");
}

TEST(SettingsTablesTest, WheelRewardsSearchListByList) {
    auto wheel = TableFrom<SpinRewardsDatabase>(R"({"Settings":[
        {"SpinType":0,"Rewards":[{"Key":"a","Amount":1},{"Key":"k","Amount":2}]},
        {"SpinType":1,"Rewards":[{"Key":"k","Amount":3},{"Key":"b","Amount":4}]}]})");
    // "k" is in both lists with amounts 2 and 3. The lists are searched in order, so 2 is
    // returned; "b" shows that the search goes on into the second list.
    EXPECT_EQ(wheel->GetReward("k").Amount, 2);
    EXPECT_EQ(wheel->GetReward("b").Amount, 4);
    EXPECT_EQ(wheel->GetSpinRewardList(ESpinType::Hard).size(), 2u);
    EXPECT_EQ(wheel->GetByType(ESpinType::Ads).Rewards[0].Key, "a");
    ExpectFailure([&] { wheel->GetReward("K"); }, "[SpinRewardsDatabase] Model not found key: K");
    // The type is printed by its enumerator name, and both look-ups by type share the same
    // message.
    ExpectFailure([&] { wheel->GetByType(ESpinType::Gold); }, "[SpinRewardsDatabase] List not found type: Gold");
    ExpectFailure([&] { wheel->GetSpinRewardList(ESpinType::Gold); }, "[SpinRewardsDatabase] List not found type: Gold");
}

TEST(SettingsTablesTest, OffersAndTheirDependencies) {
    auto offers = TableFrom<OfferSettingsDatabase>(R"({"offerSettingsVo":[{"Key":"starter","Price":1.5}]})");
    // 1.5 has an exact binary form, so reading it from text loses nothing.
    EXPECT_FLOAT_EQ(offers->GetOfferByKey("starter").Price, 1.5f);
    ExpectFailure([&] { offers->GetOfferByKey("boost"); }, "[OfferSettingsDatabase] Offer with key: boost not found");

    auto dependent = TableFrom<DependentOffersDatabase>(
        R"({"_dependentOffersVos":[{"OfferKey":"hangar","DependsOn":"starter"},{"OfferKey":"second","DependsOn":"starter"}]})");
    // GetByKey searches OfferKey, while GetDependency goes the other way and searches DependsOn.
    // Both rows depend on "starter", so the earlier one, "hangar", is returned.
    EXPECT_EQ(dependent->GetByKey("hangar").DependsOn, "starter");
    ASSERT_NE(dependent->GetDependency("starter"), nullptr);
    EXPECT_EQ(dependent->GetDependency("starter")->OfferKey, "hangar");
    // Nothing depends on "hangar", which is an ordinary answer and therefore a null pointer, not
    // an exception.
    EXPECT_EQ(dependent->GetDependency("hangar"), nullptr);
    // "starter" appears only as a dependency, so it has no settings row of its own.
    ExpectFailure([&] { dependent->GetByKey("starter"); },
                  "[DependentOffersDatabase] Not found settings with offer key:starter");
}

TEST(SettingsTablesTest, LinksTestersAndDynamicLinks) {
    auto urls = TableFrom<UrlSettings>(R"({"ApplicationAndroidLink":"https://a","PrivacyPolicyAndroid":"https://p","Morvane":"m"})");
    // The accessors take no platform argument and here return the values of the Android fields.
    EXPECT_EQ(urls->ApplicationLink(), "https://a");
    EXPECT_EQ(urls->PrivacyPolicy(), "https://p");
    EXPECT_EQ(urls->Morvane, "m");

    auto testers = TableFrom<TesterDeviceIdDatabase>(R"({"Testers":[{"DeviceId":"abc"}]})");
    EXPECT_TRUE(testers->IsTestDevice("abc"));
    EXPECT_FALSE(testers->IsTestDevice("ABC"));

    auto links = TableFrom<DynamicLinkSettings>(R"({"_dynamicLinkDomain":"https://l",
        "_socialMetaTagParametersModels":[{"Type":1,"Title":"site"}]})");
    EXPECT_EQ(links->DynamicLinkDomain(), "https://l");
    // A missing type gives null, so the pointer is checked before Title is read through it.
    ASSERT_NE(links->GetSocialMetaTagParameters(EDynamicLinkDataType::SiteReferral), nullptr);
    EXPECT_EQ(links->GetSocialMetaTagParameters(EDynamicLinkDataType::SiteReferral)->Title, "site");
    EXPECT_EQ(links->GetSocialMetaTagParameters(EDynamicLinkDataType::ReferralId), nullptr);
}

}  // namespace
}  // namespace tindrel
