/*
 * Checks the way between a live profile and its stored document in both directions.
 * ProgressManager serializes the profile, with the currencies of their own service, and saves it
 * through the loader; PlayerProfileInitializer rebuilds a profile from the document in the player
 * holder and takes over the account data of the remote profile. Both work on the one profile of a
 * SceneRig, so a restore test needs a second rig, and a document has to be in the holder before
 * Initialize for its entries to come back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "foundation/persistence/PlayerProfileInitializer.h"
#include "foundation/persistence/ProgressManager.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "tests/support/foundation/PersistenceRig.h"

namespace tindrel {
namespace {

using testing::PersistenceRig;

// The game scene's services around one live profile.
struct SceneRig {
    SceneRig() = default;
    // Puts the persistence part over a given store, such as one that cannot write to a file.
    explicit SceneRig(std::shared_ptr<prefs::IPlayerPrefs> store) : Persistence(std::move(store)) {}

    // Has to stay the first member. Members are built in the order they are declared, and the
    // initializer and the progress manager below take the bus, the holder and the loader out of
    // this one.
    PersistenceRig Persistence;
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<RemoteProfile> Remote = std::make_shared<RemoteProfile>();
    std::shared_ptr<testing::RecordingSkillRecovery> Skills = std::make_shared<testing::RecordingSkillRecovery>();
    std::shared_ptr<testing::RecordingOfferRewards> Offers = std::make_shared<testing::RecordingOfferRewards>();
    std::shared_ptr<testing::NullUsableFactory> Usables = std::make_shared<testing::NullUsableFactory>();
    std::shared_ptr<testing::FixedCurrencies> Currencies = std::make_shared<testing::FixedCurrencies>();
    std::shared_ptr<testing::CountingCollectors> Collectors = std::make_shared<testing::CountingCollectors>();
    std::shared_ptr<UnplacedSkills> Unplaced = std::make_shared<UnplacedSkills>();

    // Shares its arguments with the members above, so a test sets input and reads results through
    // those. It must therefore be declared after all of them.
    std::shared_ptr<PlayerProfileInitializer> Initializer = std::make_shared<PlayerProfileInitializer>(
        Persistence.Bus, Remote, Skills, Persistence.PlayerHolder, std::make_shared<testing::ProfileListManager>(Profile),
        std::make_shared<testing::ProfileBoxManager>(), Offers, std::make_shared<testing::ModelUnitFactory>(),
        std::make_shared<testing::StateBoxFactory>(), Usables, Profile, Unplaced);
    std::shared_ptr<ProgressManager> Progress = std::make_shared<ProgressManager>(
        Persistence.PlayerLoader, Currencies, Persistence.Serialization.Serialization, Profile, Collectors,
        Persistence.Bus);
};

// A late profile with every kind of entry, built the way the economy builds it.
void FillProfile(PlayerProfile& profile) {
    // The first unit also stands in a hangar and the second is at work. A document can name them
    // there only by Uid, so a restore has to find the shared object again and not make a second
    // one.
    auto unitA = std::make_shared<Unit>(Uid(1), testing::MakeItemModel(4), true);
    auto unitB = std::make_shared<Unit>(Uid(2), testing::MakeItemModel(5), false);
    auto box = std::make_shared<Box>(Uid(3), 2, BoxType::Gold);
    profile.Units = {unitA, unitB};
    profile.Boxes = {box};
    profile.BoxesQueue.Add(std::make_shared<Box>(Uid(1000), 1, BoxType::Store));
    // A unit, an empty slot and a box: the empty one in the middle shows that slots keep their
    // positions.
    profile.Hangars = {std::make_shared<Hangar>(unitA, nullptr), std::make_shared<Hangar>(),
                       std::make_shared<Hangar>(box, nullptr)};
    // 0.625 is five eighths, which a float holds exactly, so the later comparison cannot fail
    // through rounding.
    profile.WorkingUnits.Add(std::make_shared<WorkingUnit>(unitB, 0.625f));
    // Thirty digits are far beyond a 64-bit integer, which ends at nineteen, so the amount
    // survives only if it stays a big number or text all the way.
    profile.Currencies = {Currency(ECurrencyType::Soft, mpz_class("123456789012345678901234567890")),
                          Currency(ECurrencyType::Hard, 7), Currency(ECurrencyType::Science, 0)};
    profile.BoughtItems.Add(std::make_shared<BoughtItemVo>(4, 11));
    // Above the 32-bit limit of 2147483647, so a narrowing anywhere on the way would change it.
    profile.Experience = 5000000000LL;
    profile.Level = 12;
    profile.MaxUnitLevel = 5;
    profile.BoughtPlaces = 3;
    profile.TotalEarningSoftCurrency = mpz_class("-98765432109876543210");
}

// Each load names every saved skill again: what the one before could not place
// is not carried into another profile.
TEST(ProfileRestoreTest, EachLoadStartsTheUnplacedSkillsAnew) {
    SceneRig rig;
    // Stands for what an earlier load left over. No document is put in the holder, so the list is
    // cleared even when there is nothing to restore.
    rig.Unplaced->States = {{99, 1, 1500, 40}};
    rig.Initializer->Initialize();
    EXPECT_TRUE(rig.Unplaced->States.empty());
}

TEST(ProfileRestoreTest, AFullProfileSurvivesDocumentJsonDocumentProfile) {
    SceneRig saved;
    FillProfile(*saved.Profile);
    // Running skills are serialized from the entity groups and not from the profile, so they are
    // set separately.
    saved.Persistence.Serialization.Groups->Skills = {{7, 2, 1500, 40}};
    // Save takes the currencies from this service, so without the copy the amounts in the profile
    // would not reach the document.
    saved.Currencies->Current = saved.Profile->Currencies;
    saved.Progress->Save(false);
    EXPECT_EQ(saved.Collectors->Writes, 1);
    const std::string text = saved.Persistence.Prefs->GetString(StoredKeys::DataProfile);

    SceneRig restored;
    // Only the text passes from one rig to the other, so nothing can come back through an object
    // that both share.
    restored.Persistence.Prefs->SetString(StoredKeys::DataProfile, text);
    PersistenceRig::Completion<PlayerMigratable> done;
    restored.Persistence.PlayerLoader->Load(done.Callback(), false);
    ASSERT_TRUE(done.Result && done.Result->IsSuccess());
    restored.Profile->Currencies = saved.Profile->Currencies;  // the loading step puts currencies in
    restored.Initializer->Initialize();

    ASSERT_EQ(restored.Skills->Posted.size(), 1u);
    EXPECT_EQ(restored.Skills->Posted[0].TimeLeft, 40);
    ASSERT_EQ(restored.Profile->Hangars.size(), 3u);
    // Compares pointers: an equal but separate unit in the hangar would drift apart from the one
    // in the list as soon as either changed.
    EXPECT_EQ(restored.Profile->Hangars[0]->GetItem(), restored.Profile->Units[0]) << "the hangar holds the same unit";
    EXPECT_EQ(restored.Profile->WorkingUnits[0]->Unit, restored.Profile->Units[1]);
    EXPECT_EQ(restored.Usables->Made.size(), 2u);

    // The rebuilt profile writes the very document it was read from.
    restored.Persistence.Serialization.Groups->Skills = saved.Persistence.Serialization.Groups->Skills;
    json::Json original = json::Parse(text);
    json::Json again = json::ToJson(restored.Persistence.Serialization.Serialization->SerializeProfile(*restored.Profile));
    EXPECT_EQ(again, original);
}

TEST(ProfileRestoreTest, QueuedBoxesComeBackAsSavedWithTheUnitTheyHold) {
    SceneRig scene;
    auto document = std::make_shared<PlayerMigratable>();
    Serialization::Models::BoxState bought;
    bought.Uid = Uid(55);
    bought.Id = 4;
    bought.TypeBox = BoxType::Store;
    Serialization::Models::BoxState gold = bought;
    gold.Uid = Uid(56);
    gold.Id = 2;
    gold.TypeBox = BoxType::Gold;
    document->BoxsQueue = {bought, gold};
    // Puts the document straight into the holder, so the test does not depend on loading or
    // migration.
    scene.Persistence.PlayerHolder->SetObject(document);
    scene.Initializer->Initialize();
    ASSERT_EQ(scene.Profile->BoxesQueue.Count(), 2);
    // The names shift between the two forms: the saved Uid becomes the box's Id, and the saved Id
    // becomes its UnitModelId. Swapping them would give 4 here in place of 55.
    EXPECT_EQ(scene.Profile->BoxesQueue[0]->Id, Uid(55));
    EXPECT_EQ(scene.Profile->BoxesQueue[0]->UnitModelId, 4);
    EXPECT_EQ(scene.Profile->BoxesQueue[0]->BoxType, BoxType::Store);
    EXPECT_EQ(scene.Profile->BoxesQueue[1]->Id, Uid(56));
    EXPECT_EQ(scene.Profile->BoxesQueue[1]->UnitModelId, 2);
}

TEST(ProfileRestoreTest, RemoteProfileDataIsTakenOverAndReferralUpdatesFollow) {
    SceneRig scene;
    // Must come before Data() is dereferenced on the next line.
    scene.Remote->Initialize();
    // This reference serves only until the initializer runs, because Data() is null afterwards.
    auto& data = *scene.Remote->Data();
    data.ActiveBonuses = {GameBonusVo{}, GameBonusVo{}};
    data.ActiveBonuses[0].skillId = 3;
    data.ActiveBonuses[0].skillLevel = 1;
    data.ActiveBonuses[1].skillId = 9;
    data.ActiveBonuses[1].skillLevel = 2;
    data.Email = "player@example.org";
    data.Nick = "Nick";
    data.IsMailConfirmed = true;
    data.ReferralCode = 77;
    data.ChangeNickNamePrice = 15;
    int deserialized = 0;
    auto heard = scene.Persistence.Bus->Subscribe<SignalProfileDeserialized>([&] { ++deserialized; });

    scene.Initializer->Initialize();
    // Each active bonus is credited once as a pair of skill id and level, in the order of the
    // list.
    EXPECT_EQ(scene.Offers->Credited, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {9, 2}}));
    EXPECT_EQ(scene.Profile->Email, "player@example.org");
    EXPECT_EQ(scene.Profile->Nick, "Nick");
    EXPECT_TRUE(scene.Profile->IsMailConfirmed);
    EXPECT_EQ(scene.Profile->ReferralCode, 77);
    EXPECT_EQ(scene.Profile->ChangeNickNamePrice, 15);
    EXPECT_EQ(deserialized, 1);
    // The remote data is used up by the takeover, so a later run cannot credit the same bonuses
    // again from it.
    EXPECT_EQ(scene.Remote->Data(), nullptr);

    // The initializer goes on listening after the restore, so a late referral answer replaces the
    // code 77 with 5.
    scene.Persistence.Bus->Fire(SignalGetReferralCode{"https://example.org/r/1", 5});
    EXPECT_EQ(scene.Profile->ReferralCode, 5);
    EXPECT_EQ(scene.Profile->ReferralLink, "https://example.org/r/1");
    // Dispose ends the listening; the signal with code 6 must leave the profile at 5.
    scene.Initializer->Dispose();
    scene.Persistence.Bus->Fire(SignalGetReferralCode{"other", 6});
    EXPECT_EQ(scene.Profile->ReferralCode, 5);
}

TEST(ProfileRestoreTest, EntriesNamingNoItemLeaveAnEmptySlotAndNoTrackEntry) {
    SceneRig scene;
    auto document = std::make_shared<PlayerMigratable>();
    Serialization::Models::HangarState ghost;
    // The document lists no unit or box at all, so this Uid matches nothing.
    ghost.Uid = Uid(404);
    document->Hangars = {ghost, Serialization::Models::HangarState{}};
    Serialization::Models::WorkingUnitState runner;
    runner.Uid = Uid(404);
    document->WorkingUnits = {runner};
    scene.Persistence.PlayerHolder->SetObject(document);
    scene.Initializer->Initialize();
    // Both hangars stay, one with an unknown Uid and one that names nothing, since dropping a slot
    // would shift those after it. A working unit without its unit has no such place to keep and is
    // left out.
    ASSERT_EQ(scene.Profile->Hangars.size(), 2u);
    EXPECT_EQ(scene.Profile->Hangars[0]->GetItem(), nullptr);
    EXPECT_EQ(scene.Profile->Hangars[1]->GetItem(), nullptr);
    EXPECT_EQ(scene.Profile->WorkingUnits.Count(), 0);
}

TEST(ProfileRestoreTest, SavingRemotelyUsesTheCurrentCurrenciesAndSendsTheDocument) {
    SceneRig scene;
    // The profile has no currencies of its own here, so the amounts sent can only come from this
    // service.
    scene.Currencies->Current = {Currency(ECurrencyType::Soft, 10), Currency(ECurrencyType::Science, 3)};
    scene.Progress->Save(true);
    ASSERT_EQ(scene.Persistence.Api->SavedProgress.size(), 1u);
    const auto& sent = scene.Persistence.Api->SavedProgress[0];
    EXPECT_EQ(sent["__version"], 3);
    // Amounts travel as strings, which keeps big numbers exact, and the kinds as numbers: Soft is
    // 0 and Science is 3.
    EXPECT_EQ(sent["Currencies"], json::Parse(R"([{"Type":0,"Value":"10"},{"Type":3,"Value":"3"}])"));
    EXPECT_EQ(scene.Collectors->Saves, 1);
}

TEST(ProfileRestoreTest, SavingLocallyReportsWhetherTheStoreWasWritten) {
    // Both rigs report into this one vector, the normal store first and the memory-only one
    // second.
    std::vector<bool> reports;
    SceneRig scene;
    scene.Progress->Save(false, [&](bool stored) { reports.push_back(stored); });

    core::LogCapture log;
    testing::MemoryOnlyFileStore file;
    SceneRig memoryOnly(file.Prefs);
    memoryOnly.Progress->Save(false, [&](bool stored) { reports.push_back(stored); });
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(memoryOnly.Collectors->Writes, 1) << "the event counters are still saved";
}

}  // namespace
}  // namespace tindrel
