#pragma once

#include <memory>
#include <string>

#include "webapi/api/IWebApiAssets.h"
#include "webapi/api/ValtorApiRequests.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/state/IAuthorazationService.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel {

// The client's entry point: every request type of the catalogue is sent by one
// call that names it. A send returns at once; its outcome arrives only through
// the callback set, on the main thread, in a later frame. Every send fails with
// "[ValtorApi] Api not initialized" before Initialize has succeeded.
//
// An instance the game's facade owns rather than a static object, so that tests
// and the facade each build their own over their own transport and preferences.
class ValtorApi {
public:
    ValtorApi(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs, const IWebApiAssets& assets);

    // Builds the client anew from the assets and the stored state. Without a
    // callback set the replies are only logged. A failure (no domain for the
    // platform, a missing asset, a template of the wrong form) leaves the client
    // not initialized. The callback set must outlive the client's requests.
    void Initialize(IWebCallbacks* callbacks = nullptr);

    bool IsInitialized() const { return _isInitialized; }
    bool IsAuthorized() const { return _authorization != nullptr && _authorization->IsAuthorized(); }
    // Empty when there is none, or before Initialize.
    std::string Token() const { return _authorization != nullptr ? _authorization->Token() : std::string(); }

    // One request of the catalogue, with the caller's record or with the row's
    // own (see ValtorApiRequests::Send).
    template <class T>
    void Send(RequestType type, const T& record) {
        Requests().Send(type, record);
    }
    void Send(RequestType type) { Requests().Send(type); }

    void ResendFailedRequests();
    void RemoveFailedRequests();
    void LogOut();

    // The request layer itself, with its failed-request queue.
    ValtorApiRequests& Requests();

private:
    web::IWebRequestService& _service;
    prefs::IPlayerPrefs& _prefs;
    const IWebApiAssets& _assets;
    std::shared_ptr<IAuthorazationService> _authorization;
    std::unique_ptr<ValtorApiRequests> _requests;
    bool _isInitialized = false;
};

}  // namespace tindrel
