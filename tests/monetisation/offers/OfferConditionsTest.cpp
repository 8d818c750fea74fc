/*
 * Checks two offer conditions that compare the player's current status id with a number given as
 * text. A made-up token validation reply fired on the signal bus moves a real StatusManager to
 * Standard, Silver or Gold, and the conditions then read the status from that manager. Both
 * conditions report to one counter, which shows whether a status change triggered a re-check. Text
 * that does not parse as a whole number must throw instead of counting as unmet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/membership/StatusManager.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "monetisation/offers/conditions/ExactStatusOfferConditionStrategy.h"
#include "monetisation/offers/conditions/MinimalStatusOfferConditionStrategy.h"
#include "platform/core/Exceptions.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

std::shared_ptr<StatusManager> MakeStatus(const std::shared_ptr<di::SignalBus>& bus) {
    auto icons = std::make_shared<IconsDatabase>();
    for (const char* name : {"icon.standard", "icon.silver", "icon.gold"}) icons->Sprites.push_back({name, Sprite(name)});
    return std::make_shared<StatusManager>(bus, StatusesDatabase::ReadJson(R"({"_statuses":[
        {"Id":1,"Type":1,"Name":"Standard","Icon":"icon.standard"},
        {"Id":2,"Type":2,"Name":"Silver","Icon":"icon.silver"},
        {"Id":3,"Type":3,"Name":"Gold","Icon":"icon.gold"}]})"),
                                           icons, std::make_shared<ServerSettingDatabase>(),
                                           std::make_shared<RecordingValtorApiManager>());
}

// Signals comes first because the initializers of Status, Exact and Minimal use its bus, and
// members are built in declaration order. The destructor disposes the two conditions before the
// manager they read from.
struct StatusConditions {
    StatusConditions() {
        Status->Initialize();
        Exact.Initialize([this] { ++Checks; });
        Minimal.Initialize([this] { ++Checks; });
    }
    ~StatusConditions() {
        Exact.Dispose();
        Minimal.Dispose();
        Status->Dispose();
    }
    void Validate(int32_t membership) {
        TokenValidationReply reply;
        reply.Membership = membership;
        reply.Multiplier = 1;
        Signals.Bus->Fire(SignalTokenValidationSuccess(reply, ValtorApiErrorCode::Success));
    }

    BackendSignals Signals;
    std::shared_ptr<StatusManager> Status = MakeStatus(Signals.Bus);
    ExactStatusOfferConditionStrategy Exact{Signals.Bus, Status};
    MinimalStatusOfferConditionStrategy Minimal{Signals.Bus, Status};
    // Shared by both callbacks, so one status change adds 2.
    int Checks = 0;
};

TEST(OfferConditionsTest, AnExactStatusHoldsOnlyAtThatIdAndAMinimalOneAtOrAboveIt) {
    struct Case {
        int32_t Membership;
        bool Exact;
        bool Minimal;
    };
    for (const Case& test : {Case{1, false, false}, Case{2, true, true}, Case{3, false, true}}) {
        StatusConditions rig;
        rig.Validate(test.Membership);
        EXPECT_EQ(rig.Status->CurrentStatus().Id, test.Membership);
        EXPECT_EQ(rig.Exact.IsSatisfied("2"), test.Exact) << test.Membership;
        EXPECT_EQ(rig.Minimal.IsSatisfied("2"), test.Minimal) << test.Membership;
        // Each strategy re-checks on a status change (Standard, the first status, is no change).
        EXPECT_EQ(rig.Checks, test.Membership == 1 ? 0 : 2) << test.Membership;
    }
}

TEST(OfferConditionsTest, AValueThatIsNotADecimalIntegerFailsTheCheck) {
    StatusConditions rig;
    // The twenty nines overflow even a 64-bit integer, and the trailing space in "2 " is refused
    // rather than trimmed.
    for (const char* value : {"", "two", "2.5", "2 ", "99999999999999999999"}) {
        EXPECT_THROW(rig.Exact.IsSatisfied(value), core::FormatException) << value;
    }
    // Signed text does parse. No reply was fired, so the status is still Standard with id 1: 1 is
    // not 2, but it is at least -1.
    EXPECT_FALSE(rig.Exact.IsSatisfied("+2"));
    EXPECT_TRUE(rig.Minimal.IsSatisfied("-1"));
}

}  // namespace
}  // namespace tindrel::testing
