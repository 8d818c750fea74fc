#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/persistence/IDao.h"
#include "foundation/persistence/ILoader.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/utils/IHolder.h"
#include "platform/core/Log.h"

namespace tindrel {

// Loads a saved object from one side, falls back from remote to local, keeps
// what it loaded in the holder and writes it back locally.
//
// Every load completes exactly once. A remote load that fails (anything but
// "no save on the server") still falls back to the local copy, but completes
// with the remote error and turns remote backups off for the run, so the
// fallback copy can never be pushed over the server's save. A local document
// that cannot be read completes with its error and turns remote backups off
// too; the holder is left as it was and nothing is written back.
template <class T>
class ALoader : public ILoader<T> {
public:
    using CompleteCallback = typename ILoader<T>::CompleteCallback;
    using SaveCallback = typename ILoader<T>::SaveCallback;
    using ILoader<T>::Save;

    ALoader(std::shared_ptr<IRemoteHolder<IDao<T>>> remoteHolder, std::shared_ptr<IHolder<T>> holder,
            std::shared_ptr<RemoteBackupState> backupState, std::string tag)
        : _remoteHolder(std::move(remoteHolder)),
          _holder(std::move(holder)),
          _backupState(std::move(backupState)),
          _tag(std::move(tag)) {}

    void Load(CompleteCallback onComplete, bool isRemote) override {
        if (_isLoading) {
            onComplete(LoadResult<T>::Failed(ELoadError::Busy, Tagged("A load is already in flight"),
                                             isRemote ? DaoType::Remote : DaoType::Local));
            return;
        }
        _isLoading = true;
        _onComplete = std::move(onComplete);
        auto dao = isRemote ? _remoteHolder->GetRemote() : _remoteHolder->GetObject();
        dao->Load([this, isRemote](LoadResult<T> result) {
            if (isRemote) {
                OnRemoteLoaded(std::move(result));
            } else {
                OnLocalLoaded(std::move(result));
            }
        });
    }

    void Save(std::shared_ptr<T> object, bool isRemote, SaveCallback onSaved) override {
        if (isRemote && !_backupState->IsCanBackUp()) {
            core::Log::Warning(_tag, "Remote save skipped: remote backups are off for this run");
            if (onSaved) onSaved(false);
            return;
        }
        auto dao = isRemote ? _remoteHolder->GetRemote() : _remoteHolder->GetObject();
        dao->Save(std::move(object), [onSaved] { if (onSaved) onSaved(true); },
                  [onSaved] { if (onSaved) onSaved(false); });
    }

private:
    void OnRemoteLoaded(LoadResult<T> result) {
        if (result.IsSuccess() && result.Object) {
            Accept(std::move(result));
            return;
        }
        if (result.IsSuccess()) {
            // Nothing on the server: the local copy is the player's save.
            _remoteHolder->GetObject()->Load([this](LoadResult<T> local) { OnLocalLoaded(std::move(local)); });
            return;
        }
        if (result.Error == ELoadError::Busy) {
            Complete(std::move(result));
            return;
        }
        core::Log::Error(_tag, result.Message);
        _backupState->DisableBackUp(result.Message);
        _remoteHolder->GetObject()->Load([this, remote = std::move(result)](LoadResult<T> local) mutable {
            if (local.IsSuccess()) {
                _holder->SetObject(local.Object);
                remote.Object = std::move(local.Object);
                remote.Source = DaoType::Local;
            } else {
                core::Log::Error(_tag, local.Message);
            }
            Complete(std::move(remote));
        });
    }

    void OnLocalLoaded(LoadResult<T> result) {
        if (!result.IsSuccess()) {
            // The run goes on without the player's own save, so whatever it
            // makes in its place must never be backed up over the server's copy.
            core::Log::Error(_tag, result.Message);
            _backupState->DisableBackUp(result.Message);
            Complete(std::move(result));
            return;
        }
        Accept(std::move(result));
    }

    void Accept(LoadResult<T> result) {
        _holder->SetObject(result.Object);
        _remoteHolder->GetObject()->Save(result.Object, [] {}, [] {});
        Complete(std::move(result));
    }

    void Complete(LoadResult<T> result) {
        // Cleared first: the callback may start the next load.
        _isLoading = false;
        auto onComplete = std::exchange(_onComplete, nullptr);
        if (onComplete) onComplete(result);
    }

    std::string Tagged(std::string_view message) const { return core::Log::Tagged(_tag, message); }

    std::shared_ptr<IRemoteHolder<IDao<T>>> _remoteHolder;
    std::shared_ptr<IHolder<T>> _holder;
    std::shared_ptr<RemoteBackupState> _backupState;
    std::string _tag;
    CompleteCallback _onComplete;
    bool _isLoading = false;
};

}  // namespace tindrel
