/*
 * Runs the currency service against a small entity world and a real signal bus: gains, spending,
 * price checks, lookups and balances that arrive by signal. Balance signals reach the entities by
 * two routes. One fired before InitializeAfterLoad is held by the cross-scene keeper until that
 * call copies it in, and one fired later is applied directly until Dispose. Each test builds its
 * own rig, so no balance carries over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "platform/core/Exceptions.h"
#include "platform/di/SignalBus.h"
#include "tests/support/economy/SmallWorld.h"

namespace tindrel {
namespace {

struct CurrenciesRig {
    testing::SmallWorld World;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<CrossSceneManager> CrossScene;
    std::shared_ptr<CurrenciesService> Service;

    // The signals are declared before the keeper and the service are built on the bus, and the
    // keeper is initialized here so that it can already catch a balance fired before the load. The
    // order Soft, Hard, Science matters: the listing test expects the balances in that order.
    explicit CurrenciesRig(bool withScience = true) {
        Bus->DeclareSignal<SignalHardBalance>();
        Bus->DeclareSignal<SignalScienceBalance>();
        Bus->DeclareSignal<SignalGameplayNotification>();
        CrossScene = std::make_shared<CrossSceneManager>(Bus);
        CrossScene->Initialize();
        World.AddCurrency(ECurrencyType::Soft, 1000);
        World.AddCurrency(ECurrencyType::Hard, 20);
        if (withScience) World.AddCurrency(ECurrencyType::Science, 0);
        Service = std::make_shared<CurrenciesService>(Profile, CrossScene, Bus, World.World);
    }

    mpz_class Amount(ECurrencyType type) { return Service->GetCurrency(type).currencyAmount()->Value; }
};

TEST(CurrenciesService, AdditionAndSubstractionChangeOnlyTheirCurrency) {
    struct Case {
        const char* name;
        Currency change;
        bool isAddition;
        // Expected values after the change, from a start of 1000 soft, 20 hard and a lifetime
        // total of 0.
        long soft, hard, lifetime;
    };
    // A hard price of 30 against 20 gives -10, because Substraction does not refuse an overdraft;
    // callers have to ask IsCanBuy first. The lifetime total follows Addition of soft coins with
    // its sign, so -200 takes it to -200.
    const Case cases[] = {
        {"soft gain counts to the lifetime total", {ECurrencyType::Soft, 500}, true, 1500, 20, 500},
        {"hard gain is not lifetime coins", {ECurrencyType::Hard, 5}, true, 1000, 25, 0},
        {"negative soft gain lowers both", {ECurrencyType::Soft, -200}, true, 800, 20, -200},
        {"spending past the balance goes negative", {ECurrencyType::Hard, 30}, false, 1000, -10, 0},
        {"spending soft leaves the lifetime total", {ECurrencyType::Soft, 300}, false, 700, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrenciesRig rig;
        if (c.isAddition) {
            rig.Service->Addition(c.change);
        } else {
            rig.Service->Substraction(c.change);
        }
        EXPECT_EQ(rig.Amount(ECurrencyType::Soft), c.soft);
        EXPECT_EQ(rig.Amount(ECurrencyType::Hard), c.hard);
        EXPECT_EQ(rig.Profile->TotalEarningSoftCurrency, c.lifetime);
    }
}

TEST(CurrenciesService, IsCanBuyComparesWithTheBalanceOfThePricesCurrency) {
    CurrenciesRig rig;
    // A price equal to the balance can be paid. The soft price of 21 passes against 1000 even
    // though the hard balance is 20.
    EXPECT_TRUE(rig.Service->IsCanBuy({ECurrencyType::Hard, 20}));
    EXPECT_FALSE(rig.Service->IsCanBuy({ECurrencyType::Hard, 21}));
    EXPECT_TRUE(rig.Service->IsCanBuy({ECurrencyType::Soft, 21}));
}

TEST(CurrenciesService, AMissingCurrencyFailsWithItsName) {
    CurrenciesRig rig(false);
    try {
        rig.Service->GetCurrency(ECurrencyType::Science);
        FAIL() << "expected the not-found error";
    } catch (const core::Exception& error) {
        EXPECT_STREQ(error.what(), "[CurrenciesService] Not found currency with type: Science");
    }
}

TEST(CurrenciesService, GetCurrenciesListsTheBalancesInEntityOrderAndSkipsDestroyed) {
    CurrenciesRig rig;
    rig.World.AddCurrency(ECurrencyType::Ads, 7).isDestroyed(true);
    const std::vector<Currency> balances = rig.Service->GetCurrencies();
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances[0], Currency(ECurrencyType::Soft, 1000));
    EXPECT_EQ(balances[1], Currency(ECurrencyType::Hard, 20));
    EXPECT_EQ(balances[2], Currency(ECurrencyType::Science, 0));
}

TEST(CurrenciesService, TheBackendBalanceReplacesLocalChanges) {
    CurrenciesRig rig;
    // Reported before the game was loaded: kept by the cross-scene keeper.
    rig.Bus->Fire(SignalHardBalance(80));
    // Nine billion does not fit in 32 bits, so a narrowing anywhere on the way to the entity would
    // show.
    rig.Bus->Fire(SignalScienceBalance(int64_t{9'000'000'000}));
    rig.Service->InitializeAfterLoad();
    EXPECT_EQ(rig.Amount(ECurrencyType::Hard), 80);
    EXPECT_EQ(rig.Amount(ECurrencyType::Science), mpz_class("9000000000"));

    // The local changes bring hard to 80 - 30 + 100 = 150. The signal then sets 120 outright;
    // adding it would give 270.
    rig.Service->Substraction({ECurrencyType::Hard, 30});
    rig.Service->Addition({ECurrencyType::Hard, 100});
    rig.Bus->Fire(SignalHardBalance(120));
    EXPECT_EQ(rig.Amount(ECurrencyType::Hard), 120);
}

TEST(CurrenciesService, AfterDisposeTheBackendBalanceNoLongerReachesTheEntity) {
    CurrenciesRig rig;
    // No balance was reported before the load, so this call overwrites the 20 from the rig with 0.
    rig.Service->InitializeAfterLoad();
    rig.Service->Dispose();
    rig.Bus->Fire(SignalHardBalance(55));
    EXPECT_EQ(rig.Amount(ECurrencyType::Hard), 0);  // the keeper's value, set at load
}

}  // namespace
}  // namespace tindrel
