/*
 * Checks small config records: lookups that return the first match or throw with an exact message,
 * an amount table that works on an array shared with its creator, and the constants and start
 * values of plain records. Error cases go through one helper that runs a call and compares the
 * exception's text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/MembershipAmount.h"
#include "foundation/records/MewBonusVo.h"
#include "foundation/records/Offer2xIncomeBonusVo.h"
#include "foundation/records/RarityCardRewardLimitsVo.h"
#include "foundation/records/SpeedBoostAdsLimitVo.h"
#include "foundation/records/StatusHangarsCountBonusVo.h"
#include "foundation/records/StatusIncomeBonusVo.h"
#include "foundation/records/StatusOfflineEarningBonusVo.h"
#include "platform/core/Exceptions.h"

namespace tindrel {
namespace {

// Fails when the call returns normally and also when the text differs by a single character.
// Exceptions that do not derive from core::Exception are not caught here and leave the helper.
template <typename F>
void ExpectMessage(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

MewBonusTypeVo Reward(const char* key, ERewardType type, int skillId) {
    MewBonusTypeVo reward;
    reward.Key = key;
    reward.Type = type;
    reward.SkillId = skillId;
    return reward;
}

TEST(MewBonusVoTest, GetRewardReturnsTheFirstMatch) {
    MewBonusVo bonus;
    // SkillId serves as a row number. "speed" stands in rows 1 and 3 and TimeWarp in rows 2 and 4,
    // so the answers 1 and 2 show that the search stops at the first match.
    bonus.MewBonusTypes = {Reward("speed", ERewardType::SpeedBoost, 1), Reward("coins", ERewardType::TimeWarp, 2),
                           Reward("speed", ERewardType::IncomeBoost, 3), Reward("more", ERewardType::TimeWarp, 4)};
    EXPECT_EQ(bonus.GetReward("speed").SkillId, 1);
    EXPECT_EQ(bonus.GetReward("more").SkillId, 4);
    EXPECT_EQ(bonus.GetReward(ERewardType::TimeWarp).SkillId, 2);
    EXPECT_EQ(bonus.GetReward(ERewardType::IncomeBoost).SkillId, 3);
}

TEST(MewBonusVoTest, GetRewardNamesWhatIsMissing) {
    MewBonusVo bonus;
    // The stored key has a capital S, so looking for "speed" must fail: keys match only with the
    // same case.
    bonus.MewBonusTypes = {Reward("Speed", ERewardType::SpeedBoost, 1)};
    ExpectMessage([&] { bonus.GetReward("speed"); }, "[MewBonusVo] Reward with key: speed not found");
    // The message spells out the enumerator's name, not its number.
    ExpectMessage([&] { bonus.GetReward(ERewardType::Hard_Currency); },
                  "[MewBonusVo] Reward with type: Hard_Currency not found");
    // A bonus without rows throws the same kind of message as one whose rows do not match.
    ExpectMessage([&] { MewBonusVo().GetReward(ERewardType::IncomeBoost); },
                  "[MewBonusVo] Reward with type: IncomeBoost not found");
}

TEST(MembershipAmountTest, ReadsAndChangesTheSharedArrayInPlace) {
    // Id 2 appears twice, with 20 and 99. Reading and writing must both use the first of them, so
    // the 99 stays untouched.
    auto memberships = std::make_shared<std::vector<MembershipData>>(
        std::vector<MembershipData>{{1, 10}, {2, 20}, {2, 99}});
    MembershipAmount amounts(memberships);
    EXPECT_EQ(amounts.GetMembershipAmountById(2), 20);

    amounts.SetMembershipAmountById(2, 25);
    // The change is read from the vector the test still holds, which shows that the table edits
    // the shared array and not a copy.
    EXPECT_EQ((*memberships)[1].Amount, 25);
    EXPECT_EQ((*memberships)[2].Amount, 99);
    EXPECT_EQ(amounts.GetMembershipAmountById(2), 25);
}

TEST(MembershipAmountTest, UnknownStatusFails) {
    MembershipAmount amounts(std::make_shared<std::vector<MembershipData>>(std::vector<MembershipData>{{1, 10}}));
    ExpectMessage([&] { amounts.GetMembershipAmountById(7); }, "[MembershipAmount] Membership with id: 7 no found");
    // Setting an unknown id throws like reading one does; it does not add a row.
    ExpectMessage([&] { amounts.SetMembershipAmountById(7, 1); }, "[MembershipAmount] Membership with id: 7 no found");
    EXPECT_EQ(amounts.GetMembershipAmountById(1), 10);
}

TEST(BonusRecordsTest, EachKindAnswersItsConstants) {
    struct Case {
        const char* name;
        std::shared_ptr<ABonusVo> bonus;
        bool displayed;
        BonusType type;
    };
    const Case cases[] = {
        {"status income", std::make_shared<StatusIncomeBonusVo>(1.5f), true, BonusType::StatusEarning},
        {"status hangars", std::make_shared<StatusHangarsCountBonusVo>(2), false, BonusType::StatusHangars},
        {"status offline", std::make_shared<StatusOfflineEarningBonusVo>(2.0f), true, BonusType::StatusOfflineEarning},
        {"offer 2x", std::make_shared<Offer2xIncomeBonusVo>(2.0f), true, BonusType::Offer2xEarning},
    };
    // The answers are asked for through the base class pointer. Only the hangars bonus is not
    // displayed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bonus->IsDisplayedUI(), c.displayed);
        EXPECT_EQ(c.bonus->BonusType(), c.type);
    }
    StatusHangarsCountBonusVo hangars(2);
    // SetCount replaces the count: 2 becomes 3, where adding would give 5.
    hangars.SetCount(3);
    EXPECT_EQ(hangars.Count(), 3);
}

TEST(ConfigRecordsTest, CodeBuiltRecordsAndStartValues) {
    const RarityCardRewardLimitsVo limits(ECardRarity::Epic, 1, 4);
    EXPECT_EQ(limits.Rarity, ECardRarity::Epic);
    EXPECT_EQ(limits.Limits.LowerLimit, 1);
    EXPECT_EQ(limits.Limits.UpperLimit, 4);

    const SpeedBoostAdsLimitVo adsLimit;
    // The start value is -1, which keeps a record that was never used apart from one whose time is
    // 0.
    EXPECT_EQ(adsLimit.LastTime, -1);
    EXPECT_EQ(adsLimit.ShowedCount, 0);
}

}  // namespace
}  // namespace tindrel
