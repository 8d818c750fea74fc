/*
 * Binds interfaces to classes for the two persisted objects and the tutorial service. Both objects
 * get the same chain: two stores feed a DAO holder, and a loader works with that holder and an
 * object holder.
 */
#include "foundation/persistence/PlayerProfileProgressInstaller.h"

#include "foundation/persistence/LocalPlayerMigratableDao.h"
#include "foundation/persistence/LocalTutorialSaveDao.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/persistence/RemotePlayerMigratableDao.h"
#include "foundation/persistence/RemoteTutorialSaveDao.h"
#include "foundation/persistence/TutorialSaveService.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"

namespace tindrel {

void PlayerProfileProgressInstaller::InstallBindings(di::Container& container) {
    container.Bind<ITutorialSaveService>().To<TutorialSaveService>().AsSingle();

    // Both stores are bound to one interface, so only the id separates them. The ids must match
    // those in the Deps of PlayerMigratableDaoHolder letter for letter.
    container.Bind<IDao<PlayerMigratable>>().To<LocalPlayerMigratableDao>().AsSingle().WithId("PlayerDaoLocal");
    container.Bind<IDao<PlayerMigratable>>().To<RemotePlayerMigratableDao>().AsSingle().WithId("PlayerDaoRemote");
    container.Bind<IPlayerMigratableDaoHolder>().To<PlayerMigratableDaoHolder>().AsSingle();
    container.Bind<IPlayerMigratableLoader>().To<PlayerMigratableLoader>().AsSingle();
    // Has to be a single instance: the loader fills it, LocalTutorialSaveDao checks it for a save,
    // and PlayerProfileInitializer rebuilds the profile from it.
    container.Bind<IHolder<PlayerMigratable>>().To<PlayerMigratableHolder>().AsSingle();

    container.Bind<IDao<TutorialSaveVo>>().To<LocalTutorialSaveDao>().AsSingle().WithId("TutorialSaveDaoLocal");
    container.Bind<IDao<TutorialSaveVo>>().To<RemoteTutorialSaveDao>().AsSingle().WithId("TutorialSaveDaoRemote");
    container.Bind<ITutorialSaveDaoHolder>().To<TutorialSaveDaoHolder>().AsSingle();
    container.Bind<ITutorialSaveLoader>().To<TutorialSaveLoader>().AsSingle();
    container.Bind<IHolder<TutorialSaveVo>>().To<TutorialSaveHolder>().AsSingle();

    // Shared by both loaders: a remote load that failed turns backups off for
    // the whole run, whichever object it was.
    container.Bind<RemoteBackupState>().AsSingle();
}

}  // namespace tindrel
