#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/PlayerProfileProgressInstaller.h"
#include "foundation/serialization/SerializationInstaller.h"
#include "foundation/serialization/settings/SettingsSerialization.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonTree.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/foundation/FakeSaveServices.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel {
namespace {

// The project container's part around the two installers: what they need from
// elsewhere, bound to in-memory and recording stand-ins.
class PersistenceInstallersTest : public ::testing::Test {
protected:
    // The prefs and the API are kept as members and bound as instances, so a test can seed and
    // inspect the very objects that the container hands out.
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<testing::RecordingValtorApiManager> api = std::make_shared<testing::RecordingValtorApiManager>();
    di::Container container;

    void SetUp() override {
        // Server replies reach the stores as signals on the container's bus; a test plays the
        // server by firing one of them through Bus().
        container.DeclareSignal<SignalRetrieveServerProgress>();
        container.DeclareSignal<SignalServerSaveProgressResult>();
        container.DeclareSignal<SignalServerSaveTutorialResult>();

        // The migration turns old auras into skills with the help of this table: income becomes
        // skill 12 at level 4, speed becomes skill 20 at level 9. The four numbers differ, so a
        // mix-up of kind, id or level shows.
        GameplayBonusesVo bonuses;
        MewBonusTypeVo income;
        income.Type = ERewardType::IncomeBoost;
        income.SkillId = 12;
        income.PaidSkillLevel = 4;
        bonuses.MewBonus.MewBonusTypes = {income};
        bonuses.SpeedBonus.SpeedBonusSkillId = 20;
        bonuses.SpeedBonus.SpeedBonusPaidSkillLevel = 9;
        auto table = std::make_shared<GameplayBonusesDatabase>();
        table->SetBonuses(bonuses);

        container.Bind<prefs::IPlayerPrefs>().FromInstance(prefs);
        container.Bind<IDataService>().To<DataService>().AsSingle();
        container.Bind<IValtorApiManager>().FromInstance(api);
        // A fixed clock makes the migrated end times predictable.
        container.Bind<ITimeProvider>().FromInstance(std::make_shared<testing::ManualTimeProvider>(1000 * 1000));
        container.Bind<IPlayerEntityGroups>().FromInstance(std::make_shared<testing::ScriptedEntityGroups>());
        container.Bind<IGameplayBonuses>().FromInstance(std::static_pointer_cast<IGameplayBonuses>(table));
        container.Install<SerializationInstaller>();
        container.Install<PlayerProfileProgressInstaller>();
    }
};

TEST_F(PersistenceInstallersTest, TheCompositionValidatesAndEachHolderGetsItsSidesStoresById) {
    ASSERT_NO_THROW(container.Validate());

    auto playerDaos = container.Resolve<IPlayerMigratableDaoHolder>();
    EXPECT_EQ(playerDaos->GetObject(), container.ResolveId<IDao<PlayerMigratable>>(std::string("PlayerDaoLocal")));
    EXPECT_EQ(playerDaos->GetRemote(), container.ResolveId<IDao<PlayerMigratable>>(std::string("PlayerDaoRemote")));
    // The comparisons above would still pass if the two ids were bound the wrong way round,
    // because holder and id would then be swapped together. The store's own type settles which
    // side it is.
    EXPECT_EQ(playerDaos->GetObject()->Type(), DaoType::Local);
    EXPECT_EQ(playerDaos->GetRemote()->Type(), DaoType::Remote);

    auto tutorialDaos = container.Resolve<ITutorialSaveDaoHolder>();
    EXPECT_EQ(tutorialDaos->GetObject(), container.ResolveId<IDao<TutorialSaveVo>>(std::string("TutorialSaveDaoLocal")));
    EXPECT_EQ(tutorialDaos->GetRemote(), container.ResolveId<IDao<TutorialSaveVo>>(std::string("TutorialSaveDaoRemote")));
    EXPECT_EQ(tutorialDaos->GetObject()->Type(), DaoType::Local);
    EXPECT_EQ(tutorialDaos->GetRemote()->Type(), DaoType::Remote);

    // Both resolves must give one loader.
    EXPECT_EQ(container.Resolve<IPlayerMigratableLoader>(), container.Resolve<IPlayerMigratableLoader>());
    EXPECT_EQ(container.Resolve<SettingsSerialization>()->SerializeProfile(SettingsVo{}).Version, 1);
}

// The loading order of a start: the player document locally, then the
// tutorial record remotely. The resolved objects must share one player holder
// (the tutorial fallback reads it) and one tutorial holder (the service reads it).
TEST_F(PersistenceInstallersTest, AStartLoadsThroughTheBoundStoresHoldersAndMigration) {
    prefs->SetString(StoredKeys::DataProfile,
                     R"({"__version":2,"Auras":[{"Type":1,"EndTime":50.7},{"Type":0,"EndTime":5}]})");

    std::vector<LoadResult<PlayerMigratable>> player;
    container.Resolve<IPlayerMigratableLoader>()->Load([&](LoadResult<PlayerMigratable> r) { player.push_back(r); },
                                                       false);
    ASSERT_EQ(player.size(), 1u);
    ASSERT_TRUE(player[0].IsSuccess()) << player[0].Message;
    // The holder is resolved on its own and not reached through the loader, so finding the
    // document here shows that both use the same one.
    auto held = container.Resolve<IHolder<PlayerMigratable>>()->GetObject();
    ASSERT_TRUE(held);
    ASSERT_EQ(held->Skills.size(), 2u);
    EXPECT_EQ(held->Skills[0].SkillId, 12);
    EXPECT_EQ(held->Skills[0].SkillLevel, 4);
    // The clock's 1,000,000 counts as 1000 in the unit of EndTime. With 50.7 left the sum is
    // 1050.7, and the fraction is dropped, giving 1050.
    EXPECT_EQ(held->Skills[0].EndTime, 1050);
    EXPECT_EQ(held->Skills[1].SkillId, 20);
    EXPECT_EQ(held->Skills[1].SkillLevel, 9);
    EXPECT_EQ(json::GetInt(json::Parse(prefs->GetString(StoredKeys::DataProfile)), "__version"), 3)
        << "the migrated document is written back";

    std::vector<LoadResult<TutorialSaveVo>> tutorial;
    // The tutorial record is fetched with the same RetrieveProgress call as the player document.
    // The player was loaded locally, so the count of one belongs to this load.
    container.Resolve<ITutorialSaveLoader>()->Load([&](LoadResult<TutorialSaveVo> r) { tutorial.push_back(r); }, true);
    ASSERT_EQ(api->Count("RetrieveProgress"), 1u);
    // No save on the server sends the tutorial load to its local fallback. No tutorial record was
    // put in the prefs, so the fallback goes by the player document in the holder; loading the
    // tutorial first would leave it without one.
    container.Bus().Fire(SignalRetrieveServerProgress(ValtorApiErrorCode::SaveDataNotFound, "", ""));
    ASSERT_EQ(tutorial.size(), 1u);
    EXPECT_TRUE(tutorial[0].IsSuccess());

    auto service = container.Resolve<ITutorialSaveService>();
    EXPECT_TRUE(service->IsCompleted("LastIncome")) << "the local fallback saw the loaded player document";
    // The fallback was a success and left backups on, so this save goes out to the server.
    service->Save();
    EXPECT_EQ(api->Count("SaveTutorial"), 1u);
}

}  // namespace
}  // namespace tindrel
