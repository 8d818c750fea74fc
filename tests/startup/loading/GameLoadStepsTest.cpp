/*
 * Checks two pieces of work around the loading of a save: filling the player's profile from the
 * loaded document, and starting and ending the services that need a loaded game. The profile step
 * reads a holder that may be empty and writes into a shared profile object, which the tests then
 * compare. The service tests let two fake services write to one log, so both what ran and in which
 * order can be read from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/utils/Holder.h"
#include "platform/di/Container.h"
#include "startup/loading/AfterGameLoadServices.h"
#include "startup/loading/SetPlayerProfileProcess.h"

namespace tindrel::testing {
namespace {

// Flattens each currency to "type:amount", so that one comparison covers types, amounts and order.
// Soft with 250 becomes "0:250".
std::vector<std::string> Currencies(const PlayerProfile& profile) {
    std::vector<std::string> lines;
    for (const auto& currency : profile.Currencies) {
        lines.push_back(std::to_string(static_cast<int>(currency.Type)) + ":" + currency.Value.get_str());
    }
    return lines;
}

TEST(SetPlayerProfileProcessTest, WithoutADocumentThePlayerStartsWithTheStartingCurrencies) {
    // Left without an object, which is how the step sees that there is no document.
    auto holder = std::make_shared<Holder<PlayerMigratable>>();
    auto profile = std::make_shared<PlayerProfile>();
    // A level and a coach are set beforehand, so the checks below show that the step resets an
    // already used profile and does not rely on fresh defaults.
    profile->Level = 7;
    profile->Coaches.emplace_back();
    int completed = 0;
    SetPlayerProfileProcess step(holder, profile);
    step.Do([&] { ++completed; });

    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(step.Progress(), 0.91f);
    // Type 0 is Soft, 1 is Hard and 3 is Science, so a new player has 1000 Soft and nothing of the
    // others.
    EXPECT_EQ(Currencies(*profile), (std::vector<std::string>{"0:1000", "1:0", "3:0"}));
    EXPECT_EQ(profile->Level, 1);
    EXPECT_EQ(profile->MaxUnitLevel, 1);
    EXPECT_TRUE(profile->Coaches.empty());
    EXPECT_TRUE(profile->Lootboxes.empty());
}

TEST(SetPlayerProfileProcessTest, ADocumentGivesItsCurrenciesCoachesAndLootboxesInOrder) {
    auto document = std::make_shared<PlayerMigratable>();
    // Hard stands before Soft, against the order of their numbers, and the coaches' card ids go 4,
    // then 2: a step that sorted them would fail the checks.
    document->Currencies = {{ECurrencyType::Hard, "5"}, {ECurrencyType::Soft, "250"}, {ECurrencyType::Science, "9"}};
    document->ActiveCoaches.resize(2);
    document->ActiveCoaches[0].CardId = 4;
    document->ActiveCoaches[1].CardId = 2;
    document->AvailableLootboses.resize(1);
    document->AvailableLootboses[0].Id = 3;
    auto holder = std::make_shared<Holder<PlayerMigratable>>();
    holder->SetObject(document);
    auto profile = std::make_shared<PlayerProfile>();

    SetPlayerProfileProcess step(holder, profile);
    step.Do([] {});

    EXPECT_EQ(Currencies(*profile), (std::vector<std::string>{"1:5", "0:250", "3:9"}));
    ASSERT_EQ(profile->Coaches.size(), 2u);
    EXPECT_EQ(profile->Coaches[0].CardId, 4);
    EXPECT_EQ(profile->Coaches[1].CardId, 2);
    ASSERT_EQ(profile->Lootboxes.size(), 1u);
    EXPECT_EQ(profile->Lootboxes[0].Id, 3);
    EXPECT_TRUE(profile->Units.empty()) << "units come with the game scene's profile initializer";
}

// Writes "init" or "dispose" with its name to the caller's log, which it holds by reference and
// which must therefore outlive it. A failing start throws before it logs, so it leaves no line.
class CountingAfterLoad final : public di::IInitializeAfterGameLoad {
public:
    CountingAfterLoad(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void InitializeAfterLoad() override {
        if (FailInitialize) throw std::runtime_error("no save");
        _log.push_back("init " + _name);
    }
    void Dispose() override { _log.push_back("dispose " + _name); }
    bool FailInitialize = false;

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(AfterGameLoadServicesTest, DisposesOnlyWhatWasInitializedAndOnlyOnce) {
    // Declared before the container and the services, so it is destroyed after them and their
    // references to it stay valid.
    std::vector<std::string> log;
    di::Container container;
    container.Bind<CountingAfterLoad>().FromInstance(std::make_shared<CountingAfterLoad>(log, "a"));
    auto failing = std::make_shared<CountingAfterLoad>(log, "b");
    // A second object of the same type, told apart by its id. AfterGameLoadServices has to reach
    // both, "a" first.
    container.Bind<CountingAfterLoad>().FromInstance(failing).WithId(2);
    container.Bind<AfterGameLoadServices>();
    container.Start();
    auto services = container.Resolve<AfterGameLoadServices>();

    services->DisposeAll();
    EXPECT_TRUE(log.empty()) << "nothing was initialized yet";

    failing->FailInitialize = true;
    // "a" starts, "b" throws and the exception leaves InitializeAll. The first DisposeAll then
    // ends "a" alone, and the second finds nothing left to end.
    EXPECT_ANY_THROW(services->InitializeAll());
    services->DisposeAll();
    services->DisposeAll();
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "dispose a"}));

    log.clear();
    failing->FailInitialize = false;
    services->InitializeAll();
    // The repeated call adds no lines, as both services are already running: the log has four
    // entries, not six. They are disposed in the order they were started, not in reverse.
    services->InitializeAll();
    services->DisposeAll();
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "dispose a", "dispose b"}));
}

}  // namespace
}  // namespace tindrel::testing
