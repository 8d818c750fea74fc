/*
 * Runs backend loads and saves as pairs of request and reply, where the request goes through the
 * API object and the reply comes back as a signal on the bus. Both paths subscribe first and then
 * call out, and the reply handler drops the subscription and clears the in-flight flag before it
 * runs callbacks. A derived class supplies the two ends: ReadReply turns a load reply into a
 * result, and SendSave hands the object to the API. Loads and saves keep separate state, so one of
 * each can be in flight together.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/interfaces/BackendSignals.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/persistence/IDao.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// The backend side of a saved object. Serves one load and one save at a time:
// a second load while one is in flight answers Busy at once; a save asked for
// while one is in flight is kept (only the latest object) and sent when the
// first completes, and every caller's callback runs with the result of the send
// that carried its object or a newer one.
template <class T, class TSaveResult>
class RemoteDao : public IDao<T> {
public:
    using LoadCallback = typename IDao<T>::LoadCallback;

    DaoType Type() const override { return DaoType::Remote; }

    void Load(LoadCallback onLoaded) override {
        if (_isLoading) {
            onLoaded(LoadResult<T>::Failed(ELoadError::Busy, core::Log::Tagged(_tag, "A load is already in flight"),
                                           DaoType::Remote));
            return;
        }
        _isLoading = true;
        _onLoaded = std::move(onLoaded);
        // Heard before asking, so a reply given at once is not missed.
        _loadSubscription = _signalBus->template Subscribe<SignalRetrieveServerProgress>(
            [this](const SignalRetrieveServerProgress& reply) { OnLoadReply(reply); });
        try {
            _api->RetrieveProgress();
        } catch (const std::exception& error) {
            // If the reply was signalled inside the call, OnLoadReply has already lowered the flag
            // and taken the callback, so nothing is left to answer.
            if (!_isLoading) return;
            _loadSubscription.Dispose();
            _isLoading = false;
            // Taken out of the member before it runs, so a callback that starts another load can
            // store its own there.
            auto callback = std::exchange(_onLoaded, nullptr);
            callback(LoadResult<T>::Failed(ELoadError::RemoteFailed,
                                           core::Log::Tagged(_tag, std::string("Can't ask for the save: ") + error.what()),
                                           DaoType::Remote, ValtorApiErrorCode::UnknownError.ErrorCode()));
        }
    }

    void Save(std::shared_ptr<T> object, std::function<void()> onSuccess, std::function<void()> onFailure) override {
        if (_isSaving) {
            // Replaces an object that is still waiting, but keeps its callbacks in the list. With
            // A in flight, saves of B and then C leave only C to send, and the result of C answers
            // the callers of both.
            _pending = std::move(object);
            _hasPending = true;
            _pendingCallbacks.push_back({std::move(onSuccess), std::move(onFailure)});
            return;
        }
        std::vector<Callbacks> callbacks;
        callbacks.push_back({std::move(onSuccess), std::move(onFailure)});
        Send(std::move(object), std::move(callbacks));
    }

    bool IsLoading() const { return _isLoading; }
    bool IsSaving() const { return _isSaving; }

protected:
    RemoteDao(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> api, std::string tag)
        : _signalBus(std::move(signalBus)), _api(std::move(api)), _tag(std::move(tag)) {}

    // Turns the backend's reply into the store's answer.
    virtual LoadResult<T> ReadReply(const SignalRetrieveServerProgress& reply) = 0;
    // An exception thrown from here is logged by Send and ends as a failed save.
    virtual void SendSave(IValtorApiManager& api, const std::shared_ptr<T>& object) = 0;

    const std::string& Tag() const { return _tag; }

private:
    struct Callbacks {
        std::function<void()> OnSuccess;
        std::function<void()> OnFailure;
    };

    void OnLoadReply(const SignalRetrieveServerProgress& reply) {
        _loadSubscription.Dispose();
        _isLoading = false;
        // The state is idle again before the reply is read and the callback runs, so the callback
        // may ask for a new load at once.
        auto callback = std::exchange(_onLoaded, nullptr);
        LoadResult<T> result = ReadReply(reply);
        if (callback) callback(std::move(result));
    }

    // Expects that no save is in flight: Save calls it only when idle, and OnSaveReply only after
    // lowering the flag.
    void Send(std::shared_ptr<T> object, std::vector<Callbacks> callbacks) {
        _isSaving = true;
        _inFlightCallbacks = std::move(callbacks);
        _saveSubscription = _signalBus->template Subscribe<TSaveResult>(
            [this](const TSaveResult& reply) { OnSaveReply(reply.ErrorCode.IsSuccess()); });
        try {
            SendSave(*_api, object);
        } catch (const std::exception& error) {
            core::Log::Error(_tag, std::string("Can't send the save: ") + error.what());
            // A throw takes the same path as a failed reply, so an object waiting behind this one
            // still gets its turn.
            if (_isSaving) OnSaveReply(false);
        }
    }

    void OnSaveReply(bool success) {
        _saveSubscription.Dispose();
        _isSaving = false;
        // Moved to a local because the Send below refills the member with the callbacks of the
        // next save.
        auto callbacks = std::exchange(_inFlightCallbacks, {});
        if (_hasPending) {
            _hasPending = false;
            // The waiting object goes out before the finished save's callbacks run, so a save
            // requested by one of them cannot overtake it.
            Send(std::exchange(_pending, nullptr), std::exchange(_pendingCallbacks, {}));
        }
        for (auto& entry : callbacks) {
            auto& run = success ? entry.OnSuccess : entry.OnFailure;
            if (run) run();
        }
    }

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _api;
    std::string _tag;

    bool _isLoading = false;
    LoadCallback _onLoaded;
    rx::Disposable _loadSubscription;

    bool _isSaving = false;
    std::vector<Callbacks> _inFlightCallbacks;
    rx::Disposable _saveSubscription;
    // Kept apart from the pointer because a null object can be saved too, and so can also be
    // waiting.
    bool _hasPending = false;
    std::shared_ptr<T> _pending;
    std::vector<Callbacks> _pendingCallbacks;
};

}  // namespace tindrel
