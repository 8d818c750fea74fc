#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "platform/core/Exceptions.h"
#include "tests/foundation/content/TableTesting.h"

namespace tindrel {
namespace {

using testing::ExpectFailure;
using testing::TableFrom;

// Shaped like the skill strategies' records: numbers arrive as text.
struct DurationRecord {
    int64_t Duration = -1;
    int64_t MaxDuration = -1;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Duration", &DurationRecord::Duration, json::AcceptText),
                            json::Field("MaxDuration", &DurationRecord::MaxDuration, json::AcceptText));
    }
};

struct BoxRecord {
    std::string BoxType = "none";
    int32_t Amount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("BoxType", &BoxRecord::BoxType),
                            json::Field("Amount", &BoxRecord::Amount, json::AcceptText));
    }
};

constexpr const char* kVariables = R"({"variables":[
    {"skillId":5,"level":1,"variables":[{"key":"Duration","value":"3600"},{"key":"MaxDuration","value":"7200"},
                                        {"key":"Unknown","value":"x"}]},
    {"skillId":5,"level":2,"variables":[]},
    {"skillId":6,"level":1,"variables":[{"key":"BoxType","value":"Gold \"big\" \\ box"},{"key":"Amount","value":"2"}]},
    {"skillId":8,"level":1,"variables":[{"key":"Duration","value":"soon"}]},
    {"skillId":5,"level":1,"variables":[{"key":"Duration","value":"1"}]}]})";

TEST(SkillsVariablesDatabaseTest, BuildsTheTypedRecordOnceAndCachesIt) {
    auto table = TableFrom<SkillsVariablesDatabase>(kVariables);
    ISkillsVariablesDatabase& variables = *table;
    auto first = variables.Get<DurationRecord>(5, 1);
    EXPECT_EQ(first->Duration, 3600);
    EXPECT_EQ(first->MaxDuration, 7200);
    EXPECT_EQ(variables.Get<DurationRecord>(5, 1), first);

    auto empty = variables.Get<DurationRecord>(5, 2);
    EXPECT_EQ(empty->Duration, -1);
    EXPECT_EQ(empty->MaxDuration, -1);
}

TEST(SkillsVariablesDatabaseTest, QuotesAndBackslashesStayInsideTheirValue) {
    auto table = TableFrom<SkillsVariablesDatabase>(kVariables);
    auto box = table->Get<BoxRecord>(6, 1);
    EXPECT_EQ(box->BoxType, "Gold \"big\" \\ box");
    EXPECT_EQ(box->Amount, 2);
}

TEST(SkillsVariablesDatabaseTest, MissesAndTypeClashes) {
    auto table = TableFrom<SkillsVariablesDatabase>(kVariables);
    ExpectFailure([&] { table->Get<DurationRecord>(7, 1); },
                  "[SkillsVariablesDatabase] Cannot find skill variables skillId:7 level:1");
    table->Get<DurationRecord>(5, 1);
    EXPECT_THROW(table->Get<BoxRecord>(5, 1), core::InvalidCastException);
    // A value that does not fit its field fails the build and caches nothing.
    EXPECT_THROW(table->Get<DurationRecord>(8, 1), json::JsonException);
    EXPECT_EQ(table->Get<BoxRecord>(8, 1)->BoxType, "none");
}

TEST(StatusTablesTest, LookUpsAndMessages) {
    auto statuses = TableFrom<StatusesDatabase>(R"({"_statuses":[{"Id":2,"Type":2,"Name":"Silver"}]})");
    EXPECT_EQ(statuses->GetStatus(2).Name, "Silver");
    EXPECT_EQ(statuses->GetStatusByType(StatusType::Silver).Id, 2);
    ExpectFailure([&] { statuses->GetStatus(3); }, "[StatusesDatabase] Model not found id: 3");
    ExpectFailure([&] { statuses->GetStatusByType(StatusType::Gold); }, "[StatusesDatabase] Model not found type: Gold");

    auto memberships = TableFrom<StatusesMembershipDatabase>(R"({"_statuses":[{"Id":3,"Type":3,"Name":"Gold"}]})");
    EXPECT_EQ(memberships->GetStatusByName("Gold").Id, 3);
    EXPECT_EQ(memberships->GetStatus(3).Type, StatusType::Gold);
    EXPECT_EQ(memberships->GetStatusByType(StatusType::Gold).Name, "Gold");
    ExpectFailure([&] { memberships->GetStatusByName("gold"); }, "[StatusesMembershipDatabase] Model not found name: gold");
    ExpectFailure([&] { memberships->GetStatus(1); }, "[StatusesMembershipDatabase] Model not found id: 1");
    ExpectFailure([&] { memberships->GetStatusByType(StatusType::WeeklySilver); },
                  "[StatusesMembershipDatabase] Model not found type: WeeklySilver");
    memberships->SetMemberships({});
    EXPECT_TRUE(memberships->Statuses().empty());

    auto bonuses = TableFrom<StatusGameplayBonusesDatabase>(R"({"_bonusModels":[{"Id":4,"Type":4,"IncomeUnitSkillId":9}]})");
    EXPECT_EQ(bonuses->GetById(4).IncomeUnitSkillId, 9);
    EXPECT_EQ(bonuses->GetByType(StatusType::Platinum).Id, 4);
    ExpectFailure([&] { bonuses->GetById(0); }, "[StatusGameplayBonusesDatabase] Model not found id: 0");
    ExpectFailure([&] { bonuses->GetByType(StatusType::SilverTrial); },
                  "[StatusGameplayBonusesDatabase] Model not found type: SilverTrial");

    auto views = TableFrom<StatusesMembershipViewDatabase>(R"({"_offerBackground":"bg","Models":[{"Id":1,"StatusIcon":"s1"}]})");
    EXPECT_EQ(views->GetOfferBackground().Name, "bg");
    EXPECT_EQ(views->GetModel(1).StatusIcon.Name, "s1");
    ExpectFailure([&] { views->GetModel(2); }, "[StatusesMembershipViewDatabase] Model not found id: 2");
}

}  // namespace
}  // namespace tindrel
