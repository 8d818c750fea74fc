#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "foundation/signals/HardPlace.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/shop/shop/HardPlaces.h"

namespace tindrel {
namespace {

const HardPlace* const Places[] = {&HardPlace::SpeedBoost, &HardPlace::FreeUpgrade, &HardPlace::OfflineEarning,
                                   &HardPlace::MewBonus, &HardPlace::Shop};

TEST(HardPlaces, EachPlaceGrantsOnlyOnItsOwnDebitAndOncePerDebit) {
    di::SignalBus bus;
    bus.DeclareSignal<SignalDebitHardPlace>();
    std::map<std::string, int> grants;
    std::vector<rx::Disposable> subscriptions;
    for (const HardPlace* place : Places) {
        subscriptions.push_back(
            OnDebitHardPlace(bus, *place, "HardPlacesTest", [&grants, place] { ++grants[place->Place]; }));
    }
    bus.Fire(SignalDebitHardPlace(HardPlace::Shop));
    EXPECT_EQ(grants, (std::map<std::string, int>{{"shop", 1}})) << "a debit for the shop grants nothing elsewhere";
    bus.Fire(SignalDebitHardPlace(HardPlace::Shop));
    bus.Fire(SignalDebitHardPlace(HardPlace::MewBonus));
    EXPECT_EQ(grants, (std::map<std::string, int>{{"mewbonus", 1}, {"shop", 2}}));
    // A debit that names no place is nobody's.
    bus.Fire(SignalDebitHardPlace(HardPlace()));
    EXPECT_EQ(grants.size(), 2u);
}

TEST(HardPlaces, AGrantThatFailsIsLoggedAndTheOthersStillGrant) {
    di::SignalBus bus;
    bus.DeclareSignal<SignalDebitHardPlace>();
    core::LogCapture log;
    int granted = 0;
    auto failing = OnDebitHardPlace(bus, HardPlace::Shop, "Failing", [] { throw std::runtime_error("no slot"); });
    auto other = OnDebitHardPlace(bus, HardPlace::Shop, "Other", [&granted] { ++granted; });
    EXPECT_NO_THROW(bus.Fire(SignalDebitHardPlace(HardPlace::Shop)));
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(log.Contains("no slot"));
    other.Dispose();
    bus.Fire(SignalDebitHardPlace(HardPlace::Shop));
    EXPECT_EQ(granted, 1) << "a disposed grant hears nothing";
}

TEST(HardPlaces, TheEventOfAKeyIsItsTextOrOnePairAndMoreThanTwoPartsFail) {
    for (const HardPlace* place : Places) {
        EXPECT_EQ(std::get<std::string>(GetEvent(*place)), place->Place);
    }
    // Keys of other shapes only reach GetEvent through a debit signal's copy.
    SignalDebitHardPlace signal;
    signal.Place.Place = "a.b";
    EXPECT_EQ(std::get<1>(GetEvent(signal.Place)), (std::map<std::string, std::string>{{"a", "b"}}));
    signal.Place.Place = ".a..b.";
    EXPECT_EQ(std::get<1>(GetEvent(signal.Place)), (std::map<std::string, std::string>{{"a", "b"}}));
    signal.Place.Place = "a.b.c";
    try {
        GetEvent(signal.Place);
        ADD_FAILURE() << "three parts are refused";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[HardPlace] Event keys more 2! Event: a.b.c");
    }
}

TEST(HardPlaces, EqualPlacesHashAlikeAndAPlaceWithoutAKeyHashesToZero) {
    SignalDebitHardPlace copy(HardPlace::Shop);
    EXPECT_EQ(copy.Place, HardPlace::Shop);
    EXPECT_EQ(HardPlaceHash()(copy.Place), HardPlaceHash()(HardPlace::Shop));
    EXPECT_EQ(HardPlace(), HardPlace());
    EXPECT_EQ(HardPlaceHash()(HardPlace()), 0u);
    EXPECT_FALSE(HardPlace::Shop == HardPlace::SpeedBoost);
}

}  // namespace
}  // namespace tindrel
