/*
 * Gives each persisted object its own set of types, so that the container can tell the save
 * document's DAO holder and loader from the tutorial record's. The DAO holders and loaders forward
 * to a DaoHolder or ALoader member instead of deriving from it. The tutorial loader adds one step
 * of its own: on a remote load it compares the phone's list with the backend's and may answer with
 * the phone's.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/persistence/ALoader.h"
#include "foundation/persistence/DaoHolder.h"
#include "foundation/persistence/TutorialSaveVo.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/utils/Holder.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Inject.h"

// The bound names of the two persisted objects: the save document and the
// completed-tutorial record, each with a DAO holder, a loader and an object holder.
namespace tindrel {

class IPlayerMigratableDaoHolder : public IRemoteHolder<IDao<PlayerMigratable>> {};
class IPlayerMigratableLoader : public ILoader<PlayerMigratable> {};
class ITutorialSaveDaoHolder : public IRemoteHolder<IDao<TutorialSaveVo>> {};
class ITutorialSaveLoader : public ILoader<TutorialSaveVo> {};

// Both DAOs have the same interface type, so the ids in Deps are what tells them apart. Their
// order follows the constructor's, local first; swapped arguments would still compile.
class PlayerMigratableDaoHolder final : public IPlayerMigratableDaoHolder {
public:
    using Deps = di::Inject<di::WithId<IDao<PlayerMigratable>, "PlayerDaoLocal">,
                            di::WithId<IDao<PlayerMigratable>, "PlayerDaoRemote">>;

    PlayerMigratableDaoHolder(std::shared_ptr<IDao<PlayerMigratable>> localDao,
                              std::shared_ptr<IDao<PlayerMigratable>> remoteDao)
        : _holder(std::move(localDao), std::move(remoteDao)) {}

    void SetObject(std::shared_ptr<IDao<PlayerMigratable>> dao) override { _holder.SetObject(std::move(dao)); }
    std::shared_ptr<IDao<PlayerMigratable>> GetObject() override { return _holder.GetObject(); }
    void SetRemote(std::shared_ptr<IDao<PlayerMigratable>> dao) override { _holder.SetRemote(std::move(dao)); }
    std::shared_ptr<IDao<PlayerMigratable>> GetRemote() override { return _holder.GetRemote(); }

private:
    DaoHolder<PlayerMigratable> _holder;
};

class TutorialSaveDaoHolder final : public ITutorialSaveDaoHolder {
public:
    using Deps = di::Inject<di::WithId<IDao<TutorialSaveVo>, "TutorialSaveDaoLocal">,
                            di::WithId<IDao<TutorialSaveVo>, "TutorialSaveDaoRemote">>;

    TutorialSaveDaoHolder(std::shared_ptr<IDao<TutorialSaveVo>> localDao, std::shared_ptr<IDao<TutorialSaveVo>> remoteDao)
        : _holder(std::move(localDao), std::move(remoteDao)) {}

    void SetObject(std::shared_ptr<IDao<TutorialSaveVo>> dao) override { _holder.SetObject(std::move(dao)); }
    std::shared_ptr<IDao<TutorialSaveVo>> GetObject() override { return _holder.GetObject(); }
    void SetRemote(std::shared_ptr<IDao<TutorialSaveVo>> dao) override { _holder.SetRemote(std::move(dao)); }
    std::shared_ptr<IDao<TutorialSaveVo>> GetRemote() override { return _holder.GetRemote(); }

private:
    DaoHolder<TutorialSaveVo> _holder;
};

class PlayerMigratableHolder final : public Holder<PlayerMigratable> {};
class TutorialSaveHolder final : public Holder<TutorialSaveVo> {};

// Pure forwarding: how a document is loaded and saved is decided in ALoader. The backup state is
// injected rather than created here, because the tutorial loader works with the same one.
class PlayerMigratableLoader final : public IPlayerMigratableLoader {
public:
    using Deps = di::Inject<IPlayerMigratableDaoHolder, IHolder<PlayerMigratable>, RemoteBackupState>;

    PlayerMigratableLoader(std::shared_ptr<IPlayerMigratableDaoHolder> daoHolder,
                           std::shared_ptr<IHolder<PlayerMigratable>> holder,
                           std::shared_ptr<RemoteBackupState> backupState)
        : _loader(std::move(daoHolder), std::move(holder), std::move(backupState), "PlayerMigratableLoader") {}

    using IPlayerMigratableLoader::Save;

    void Load(CompleteCallback onComplete, bool isRemote) override { _loader.Load(std::move(onComplete), isRemote); }
    // Declaring this overload hides the two-argument Save of the base class, which is why the
    // using declaration above brings it back.
    void Save(std::shared_ptr<PlayerMigratable> object, bool isRemote, SaveCallback onSaved) override {
        _loader.Save(std::move(object), isRemote, std::move(onSaved));
    }

private:
    ALoader<PlayerMigratable> _loader;
};

class TutorialSaveLoader final : public ITutorialSaveLoader {
public:
    using Deps = di::Inject<ITutorialSaveDaoHolder, IHolder<TutorialSaveVo>, RemoteBackupState>;

    // The two holders are copied, not moved, because both this class and the inner loader use
    // them: the inner loader fills the object holder, and Load may replace its object afterwards.
    TutorialSaveLoader(std::shared_ptr<ITutorialSaveDaoHolder> daoHolder, std::shared_ptr<IHolder<TutorialSaveVo>> holder,
                       std::shared_ptr<RemoteBackupState> backupState)
        : _daoHolder(daoHolder), _holder(holder), _loader(daoHolder, holder, std::move(backupState), "TutorialSaveLoader") {}

    using ITutorialSaveLoader::Save;

    // The phone's list is read (its store answers at once) before the load
    // writes the backend's over it. When the phone's runs ahead of the
    // backend's, the backend missed the last completions (the run ended before
    // they reached it), and the phone's list is the player's.
    void Load(CompleteCallback onComplete, bool isRemote) override {
        // A shared slot, because the completion may run after this call has returned. It stays
        // null for a local load, or when the phone has no readable list, and the loader's result
        // then passes through unchanged.
        auto local = std::make_shared<std::shared_ptr<TutorialSaveVo>>();
        if (isRemote) {
            _daoHolder->GetObject()->Load([local](LoadResult<TutorialSaveVo> result) {
                if (result.IsSuccess()) *local = std::move(result.Object);
            });
        }
        _loader.Load(
            [this, local, onComplete = std::move(onComplete)](const LoadResult<TutorialSaveVo>& result) {
                const std::shared_ptr<TutorialSaveVo> phone = *local;
                // Only a list that really came from the backend is compared. A failed remote load
                // that fell back to the local copy carries an error and Source Local, so it is
                // passed on as it is.
                if (!phone || result.Source != DaoType::Remote || !result.IsSuccess() || !result.Object ||
                    !RunsAhead(*phone, *result.Object)) {
                    onComplete(result);
                    return;
                }
                // The result is const, so a copy is changed. Source becomes Local although a
                // remote load was asked for, which tells the caller where the list came from.
                LoadResult<TutorialSaveVo> ahead = result;
                ahead.Object = phone;
                ahead.Source = DaoType::Local;
                // The inner loader has already put the backend's list in the holder. Replacing it
                // before onComplete runs means the holder and the result name the same list.
                _holder->SetObject(phone);
                // Puts the longer list back in the phone's store after the load wrote the
                // backend's there. The outcome is ignored and onComplete does not wait for it;
                // nothing is sent to the backend here.
                _daoHolder->GetObject()->Save(phone, [] {}, [] {});
                onComplete(ahead);
            },
            isRemote);
    }
    void Save(std::shared_ptr<TutorialSaveVo> object, bool isRemote, SaveCallback onSaved) override {
        _loader.Save(std::move(object), isRemote, std::move(onSaved));
    }

    // Whether `local` is `remote` followed by more completions.
    static bool RunsAhead(const TutorialSaveVo& local, const TutorialSaveVo& remote) {
        // With remote {A, B}, a local {A, B, C} is ahead, while {A, C, D} is not, since its second
        // entry differs, and neither is {A, B}, which is no longer. The size test must come first:
        // std::equal reads as many entries from local as remote has, and would run past the end of
        // a shorter list. An empty remote is behind any local list that has entries.
        return local.Name.size() > remote.Name.size() &&
               std::equal(remote.Name.begin(), remote.Name.end(), local.Name.begin());
    }

private:
    std::shared_ptr<ITutorialSaveDaoHolder> _daoHolder;
    std::shared_ptr<IHolder<TutorialSaveVo>> _holder;
    ALoader<TutorialSaveVo> _loader;
};

}  // namespace tindrel
