/*
 * Checks the skill, default parameter, skill variable and status tables, with kSkills and
 * kVariables shared between tests. Most look-ups return the first row matching a key and throw a
 * message naming the table and the key on a miss. The variable table goes further: it turns a
 * row's key and value texts into a record of the type the caller asks for and keeps it for later
 * calls. DurationRecord and BoxRecord stand for such types, and their non-zero defaults show which
 * fields the row left untouched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/content/skills/DefaultParametersDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "platform/core/Exceptions.h"
#include "platform/json/JsonException.h"
#include "tests/foundation/content/TableTesting.h"

namespace tindrel {
namespace {

using testing::ExpectFailure;
using testing::TableFrom;

// Rows for one skill id at two levels, a second id at the first level, and a later
// duplicate of (5, 1) that must never be found.
constexpr const char* kSkills = R"({"skills":[
    {"id":5,"skillName":"boost","level":1,"skillStrategy":1,
     "parametersVo":[{"type":0,"operationType":1,"value":0.1},{"type":7,"operationType":0,"value":2}]},
    {"id":5,"skillName":"boost+","level":2,"skillStrategy":1,"parametersVo":[]},
    {"id":6,"skillName":"gift","level":1,"skillStrategy":8},
    {"id":5,"skillName":"shadowed","level":1,"skillStrategy":0}]})";

TEST(SkillsDatabaseTest, FindsTheFirstRowMatchingIdAndLevel) {
    auto table = TableFrom<SkillsDatabase>(kSkills);
    const ISkillsDatabase& skills = *table;
    struct Case {
        int32_t Id;
        int32_t Level;
        const char* Name;
    };
    // The (5, 1) case also proves that the later row "shadowed" is not reached.
    for (const Case& c : {Case{5, 1, "boost"}, Case{5, 2, "boost+"}, Case{6, 1, "gift"}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(skills.Get(c.Id, c.Level).Name(), c.Name);
    }
    // Id and level must match together: 6 exists but not at level 2, and 7 does not exist at all.
    for (const Case& miss : {Case{6, 2, nullptr}, Case{7, 1, nullptr}, Case{-1, 0, nullptr}}) {
        // The message is rebuilt from the same numbers that were asked for, so a swapped id and
        // level would show up.
        ExpectFailure([&] { skills.Get(miss.Id, miss.Level); },
                      "[SkillsDatabase] Not found skill with id:" + std::to_string(miss.Id) +
                          " and level:" + std::to_string(miss.Level));
    }
}

TEST(SkillsDatabaseTest, RowsCarryStrategyAndParameterDeltas) {
    auto table = TableFrom<SkillsDatabase>(kSkills);
    const SkillVo& boost = table->Get(5, 1);
    EXPECT_EQ(boost.Id(), 5);
    EXPECT_EQ(boost.Level(), 1);
    EXPECT_EQ(boost.SkillStrategy(), ESkillStrategy::DefaultLimited);
    // Ends the test here on a wrong count, as the lines below index both elements.
    ASSERT_EQ(boost.ParametersVo().size(), 2u);
    const ParameterVo& speed = boost.ParametersVo()[0];
    EXPECT_EQ(speed.Type(), EParameterType::Speed);
    EXPECT_EQ(speed.OperationType(), EOperationType::Multiply);
    // The float's exact value, so that removing the delta later restores every digit.
    EXPECT_EQ(speed.Value().ToString(), "0.100000001490116119384765625");
    EXPECT_EQ(boost.ParametersVo()[1].Type(), EParameterType::AdditionalHangars);
    EXPECT_EQ(boost.ParametersVo()[1].OperationType(), EOperationType::Add);
    EXPECT_EQ(boost.ParametersVo()[1].Value(), BigDecimal(2));
    EXPECT_TRUE(table->Get(6, 1).ParametersVo().empty());  // absent list reads as empty

    // A copy is changed, so the table's row keeps its value and can serve as the reference for the
    // last comparison.
    ParameterVo delta = speed;
    // 0.25 is a power of two and survives storage as a float unchanged, unlike 0.1 below, which
    // comes back as the long value checked above.
    delta.SetValue(BigDecimal::Parse("0.25"));
    EXPECT_EQ(delta.Value(), BigDecimal::Parse("0.25"));
    delta.SetValue(BigDecimal::Parse("0.1"));  // stored as the nearest float again
    EXPECT_EQ(delta.Value(), speed.Value());
}

TEST(DefaultParametersDatabaseTest, FirstRowOfTheTypeOrANamedMiss) {
    auto table = TableFrom<DefaultParametersDatabase>(R"({"parameters":[
        {"Type":0,"Add":0,"Multiply":1},{"Type":4,"Add":0.5,"Multiply":2},{"Type":0,"Add":9,"Multiply":9}]})");
    const IDefaultParametersDatabase& defaults = *table;
    // Speed has two rows; 1 and 0 come from the first, not the 9s of the second. The numbers used
    // here are exact as floats, so plain equality is enough.
    EXPECT_EQ(defaults.GetDefaultParameter(EParameterType::Speed).Multiply, 1.0f);
    EXPECT_EQ(defaults.GetDefaultParameter(EParameterType::Speed).Add, 0.0f);
    EXPECT_EQ(defaults.GetDefaultParameter(EParameterType::TrackEarningCritAmount).Add, 0.5f);
    EXPECT_EQ(defaults.GetDefaultParameter(EParameterType::TrackEarningCritAmount).Multiply, 2.0f);

    struct Miss {
        EParameterType Type;
        const char* Name;
    };
    // A value without an enumerator, such as 12, is printed as its number in the message instead
    // of a name.
    for (const Miss& miss : {Miss{EParameterType::Income, "Income"}, Miss{EParameterType::AdditionalHangars, "AdditionalHangars"},
                             Miss{static_cast<EParameterType>(12), "12"}}) {
        ExpectFailure([&] { defaults.GetDefaultParameter(miss.Type); },
                      std::string("[DefaultParametersDatabase] Not found default parameter with type: ") + miss.Name);
    }
}

// Shaped like the skill strategies' records: numbers arrive as text.
struct DurationRecord {
    // -1 differs from every duration in the test rows, so a field that was not filled stays
    // recognisable.
    int64_t Duration = -1;
    int64_t MaxDuration = -1;

    // AcceptText lets an integer field read a quoted number such as "3600"; the variable rows
    // store their values as text.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Duration", &DurationRecord::Duration, json::AcceptText),
                            json::Field("MaxDuration", &DurationRecord::MaxDuration, json::AcceptText));
    }
};

struct BoxRecord {
    // Kept when the row has no BoxType key, which the last check on skill 8 relies on.
    std::string BoxType = "none";
    int32_t Amount = 0;

    // Only Amount needs AcceptText, because BoxType is text already.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("BoxType", &BoxRecord::BoxType),
                            json::Field("Amount", &BoxRecord::Amount, json::AcceptText));
    }
};

// Each row serves a case: a key no record knows, an empty list, quotes and backslashes within a
// value, a number that cannot be parsed, and a second (5, 1) row whose duration of 1 must not win
// over 3600.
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
    // "Duration" and "MaxDuration" are converted from text, and the key "Unknown" is ignored since
    // the record has no such field.
    auto first = variables.Get<DurationRecord>(5, 1);
    EXPECT_EQ(first->Duration, 3600);
    EXPECT_EQ(first->MaxDuration, 7200);
    // Equality here is between the returned pointers, so the second call must give back the same
    // object and not a new one with equal numbers.
    EXPECT_EQ(variables.Get<DurationRecord>(5, 1), first);

    // A row with no variables is still a hit: the record is built and keeps its defaults.
    auto empty = variables.Get<DurationRecord>(5, 2);
    EXPECT_EQ(empty->Duration, -1);
    EXPECT_EQ(empty->MaxDuration, -1);
}

TEST(SkillsVariablesDatabaseTest, QuotesAndBackslashesStayInsideTheirValue) {
    auto table = TableFrom<SkillsVariablesDatabase>(kVariables);
    auto box = table->Get<BoxRecord>(6, 1);
    // The quotes and backslash are part of the value once the table is read. They must come
    // through the building of the record unharmed, without ending the text early or spilling into
    // Amount.
    EXPECT_EQ(box->BoxType, "Gold \"big\" \\ box");
    EXPECT_EQ(box->Amount, 2);
}

TEST(SkillsVariablesDatabaseTest, MissesAndTypeClashes) {
    auto table = TableFrom<SkillsVariablesDatabase>(kVariables);
    ExpectFailure([&] { table->Get<DurationRecord>(7, 1); },
                  "[SkillsVariablesDatabase] Cannot find skill variables skillId:7 level:1");
    // Has to come first: it caches (5, 1) as a DurationRecord, which makes the next request for
    // another type a clash.
    table->Get<DurationRecord>(5, 1);
    EXPECT_THROW(table->Get<BoxRecord>(5, 1), core::InvalidCastException);
    // A value that does not fit its field fails the build and caches nothing.
    EXPECT_THROW(table->Get<DurationRecord>(8, 1), json::JsonException);
    // Had the failed build left an entry, this request for another type would throw a cast error.
    // Instead a BoxRecord is built, and since the row holds only "Duration", BoxType keeps its
    // default.
    EXPECT_EQ(table->Get<BoxRecord>(8, 1)->BoxType, "none");
}

TEST(StatusTablesTest, LookUpsAndMessages) {
    auto statuses = TableFrom<StatusesDatabase>(R"({"_statuses":[{"Id":2,"Type":2,"Name":"Silver"}]})");
    EXPECT_EQ(statuses->GetStatus(2).Name, "Silver");
    // Id and type are separate keys into the same row; the enumerator's name is used in the
    // message when the type is absent.
    EXPECT_EQ(statuses->GetStatusByType(StatusType::Silver).Id, 2);
    ExpectFailure([&] { statuses->GetStatus(3); }, "[StatusesDatabase] Model not found id: 3");
    ExpectFailure([&] { statuses->GetStatusByType(StatusType::Gold); }, "[StatusesDatabase] Model not found type: Gold");

    auto memberships = TableFrom<StatusesMembershipDatabase>(R"({"_statuses":[{"Id":3,"Type":3,"Name":"Gold"}]})");
    EXPECT_EQ(memberships->GetStatusByName("Gold").Id, 3);
    EXPECT_EQ(memberships->GetStatus(3).Type, StatusType::Gold);
    EXPECT_EQ(memberships->GetStatusByType(StatusType::Gold).Name, "Gold");
    // Names are compared with case, so "gold" misses the row "Gold".
    ExpectFailure([&] { memberships->GetStatusByName("gold"); }, "[StatusesMembershipDatabase] Model not found name: gold");
    ExpectFailure([&] { memberships->GetStatus(1); }, "[StatusesMembershipDatabase] Model not found id: 1");
    ExpectFailure([&] { memberships->GetStatusByType(StatusType::WeeklySilver); },
                  "[StatusesMembershipDatabase] Model not found type: WeeklySilver");
    // Replaces the whole list, and an empty one is accepted. It comes after the look-ups because
    // they need the row that it removes.
    memberships->SetMemberships({});
    EXPECT_TRUE(memberships->Statuses().empty());

    auto bonuses = TableFrom<StatusGameplayBonusesDatabase>(R"({"_bonusModels":[{"Id":4,"Type":4,"IncomeUnitSkillId":9}]})");
    EXPECT_EQ(bonuses->GetById(4).IncomeUnitSkillId, 9);
    EXPECT_EQ(bonuses->GetByType(StatusType::Platinum).Id, 4);
    // Id 0 gets no special treatment and fails like any other id without a row.
    ExpectFailure([&] { bonuses->GetById(0); }, "[StatusGameplayBonusesDatabase] Model not found id: 0");
    ExpectFailure([&] { bonuses->GetByType(StatusType::SilverTrial); },
                  "[StatusGameplayBonusesDatabase] Model not found type: SilverTrial");

    auto views = TableFrom<StatusesMembershipViewDatabase>(R"({"_offerBackground":"bg","Models":[{"Id":1,"StatusIcon":"s1"}]})");
    // The background and icon are plain texts in the JSON but are read as sprites, whose Name
    // carries that text.
    EXPECT_EQ(views->GetOfferBackground().Name, "bg");
    EXPECT_EQ(views->GetModel(1).StatusIcon.Name, "s1");
    ExpectFailure([&] { views->GetModel(2); }, "[StatusesMembershipViewDatabase] Model not found id: 2");
}

}  // namespace
}  // namespace tindrel
