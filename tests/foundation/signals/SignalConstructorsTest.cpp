/*
 * Builds signals through their constructors and reads the public fields back, to prove that each
 * argument lands in the field meant for it. The tests go from one argument per field, through
 * short forms that leave fields empty and arguments in another order, to derived signals that hand
 * their error code to an abstract base. The last test covers the shared HardPlace keys and their
 * equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "foundation/items/Box.h"
#include "foundation/items/Unit.h"
#include "foundation/items/WorkingUnit.h"
#include "foundation/signals/ASignalRetrieveServerData.h"
#include "foundation/signals/ASignalServerResponse.h"
#include "foundation/signals/HardPlace.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHangarDrag.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalNicknameChangeResult.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalServerSaveTutorialResult.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "foundation/signals/SignalTutorialDrag.h"

namespace tindrel {
namespace {

const ValtorApiErrorCode Code7(7);

TEST(SignalConstructorsTest, PlainSignalsTakeOneArgumentPerFieldInFieldOrder) {
    // Neighbouring arguments of the same kind get different values, 30 and 40 or the two texts,
    // because the compiler would accept them swapped and only these comparisons would show it.
    const SignalAuthorize authorize(Code7, true, 30, 40, "a@b.c", "nick");
    EXPECT_EQ(authorize.ErrorCode, Code7);
    EXPECT_TRUE(authorize.IsNewProfile);
    EXPECT_EQ(authorize.UnlinkPrice, 30);
    EXPECT_EQ(authorize.SiteBalance, 40);
    EXPECT_EQ(authorize.Email, "a@b.c");
    EXPECT_EQ(authorize.NickName, "nick");

    // Comparing shared pointers compares addresses, so the checks on Item and Box require the
    // signal to hold this very box and not an equal copy.
    auto box = std::make_shared<Box>(Uid(5), 12, BoxType::Gold);
    const SignalHangarItemAdd add(box, 3, HangarItemAddType::Merge);
    EXPECT_EQ(add.Item, box);
    EXPECT_EQ(add.HangarIndex, 3);
    EXPECT_EQ(add.Type, HangarItemAddType::Merge);

    const SignalFreeUpgradeUnit upgrade(box, 4);
    EXPECT_EQ(upgrade.Box, box);
    EXPECT_EQ(upgrade.Hangar, 4);

    EXPECT_EQ(SignalNotEnoughHard(250)._value, 250);
}

TEST(SignalConstructorsTest, SignalsWithTwoFormsFillTheOmittedFieldsWithTheirEmptyValue) {
    // Url is an optional, so an error without a link has no value at all, which differs from a
    // link with empty text.
    const SignalError plain(ErrorType::Update, "Error.NeedUpdate");
    EXPECT_EQ(plain.Type, ErrorType::Update);
    EXPECT_EQ(plain.Error, "Error.NeedUpdate");
    EXPECT_FALSE(plain.Url.has_value());
    const SignalError linked(ErrorType::Error, "e", ErrorMessageUrlVo("https://x", "sig", "text"));
    // ASSERT stops the test here when the link is missing; going on would dereference an empty
    // optional.
    ASSERT_TRUE(linked.Url.has_value());
    EXPECT_EQ(linked.Url->UrlLink, "https://x");

    const SignalTutorialDrag stateOnly(ElementState::Reset);
    EXPECT_EQ(stateOnly.State, ElementState::Reset);
    EXPECT_EQ(stateOnly.Start, "");
    EXPECT_EQ(stateOnly.End, "");
    const SignalTutorialDrag full(ElementState::Highlight, "from", "to");
    EXPECT_EQ(full.Start, "from");
    EXPECT_EQ(full.End, "to");

    const SignalGameplayNotification message("Notice.Key");
    EXPECT_EQ(message.Message, "Notice.Key");
    EXPECT_TRUE(message.Arguments.empty());
    const SignalGameplayNotification withArguments("Notice.Key", {core::FormatArg(3), core::FormatArg("x")});
    // The size is asserted before Arguments[1] is read, since indexing past the end of a short
    // list is undefined.
    ASSERT_EQ(withArguments.Arguments.size(), 2u);
    EXPECT_EQ(withArguments.Arguments[1].ToString(), "x");

    const SignalHangarDrag between(2, 5, DragState::End, Vector2{1.5f, 2.5f});
    EXPECT_EQ(between.FromHangarIndex, 2);
    EXPECT_EQ(between.ToHangarIndex, 5);
    EXPECT_EQ(between.DragState, DragState::End);
    EXPECT_EQ(between.DragPosition, (Vector2{1.5f, 2.5f}));
    // The short form has no target and leaves ToHangarIndex at 0. The full form can carry 0 too,
    // so that index alone does not tell the two forms apart.
    const SignalHangarDrag fromOnly(2, DragState::Drag, Vector2{3.0f, 4.0f});
    EXPECT_EQ(fromOnly.FromHangarIndex, 2);
    EXPECT_EQ(fromOnly.ToHangarIndex, 0);
    EXPECT_EQ(fromOnly.DragState, DragState::Drag);
}

TEST(SignalConstructorsTest, SignalsWhoseArgumentsComeInAnotherOrderStillFillTheRightFields) {
    // The flag comes before the code here, whereas SignalAuthorize takes the code first.
    const SignalNicknameChangeResult nickname(true, Code7);
    EXPECT_TRUE(nickname.IsSiteDebit);
    EXPECT_EQ(nickname.ErrorCode, Code7);

    auto working = std::make_shared<WorkingUnit>(nullptr, 0.25f);
    const SignalTrackUnit track(working, TrackActionType::Remove);
    EXPECT_EQ(track.WorkingUnit, working);
    EXPECT_EQ(track.Type, TrackActionType::Remove);
}

TEST(SignalConstructorsTest, ServerResponsesPassTheirArgumentsToTheAbstractBases) {
    // These are checked while compiling, so a break stops the build. The trait is false for an
    // abstract class and also for one whose constructors all need arguments.
    static_assert(!std::is_default_constructible_v<ASignalServerResponse>, "only derived signals are made");
    static_assert(!std::is_default_constructible_v<ASignalRetrieveServerData>, "only derived signals are made");

    const SignalRetrieveServerProgress progress(Code7, "{\"__version\":3}", "{\"Name\":[]}");
    // Reading through the base reference proves that the code reached the base's own field, even
    // if a derived class had a field of the same name.
    const ASignalServerResponse& response = progress;
    EXPECT_EQ(response.ErrorCode, Code7);
    EXPECT_EQ(progress.UserProgress, "{\"__version\":3}");
    EXPECT_EQ(progress.TutorialProgress, "{\"Name\":[]}");

    EXPECT_EQ(SignalServerSaveProgressResult(Code7).ErrorCode, Code7);
    // A second code, 86, rules out a constructor that ignores its argument and stores a fixed
    // code.
    EXPECT_EQ(SignalServerSaveTutorialResult(ValtorApiErrorCode(86)).ErrorCode, ValtorApiErrorCode(86));
}

TEST(SignalConstructorsTest, HardPlacesAreTheFiveSharedKeysAndAnEmptyPlaceIsNoneOfThem) {
    // Both arrays must keep the same order, as places[i] is compared with keys[i].
    const HardPlace* places[] = {&HardPlace::SpeedBoost, &HardPlace::FreeUpgrade, &HardPlace::OfflineEarning,
                                 &HardPlace::MewBonus, &HardPlace::Shop};
    const char* keys[] = {"speedboost", "freeupgrade", "offlineearning", "mewbonus", "shop"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(places[i]->Place, keys[i]);
        // Runs through all 25 ordered pairs, so equality is checked in both directions: place 0
        // equals place 0 but not place 3, nor place 3 place 0.
        for (int j = 0; j < 5; ++j) EXPECT_EQ(*places[i] == *places[j], i == j) << keys[i] << " vs " << keys[j];
        EXPECT_FALSE(*places[i] == HardPlace());
    }
}

}  // namespace
}  // namespace tindrel
