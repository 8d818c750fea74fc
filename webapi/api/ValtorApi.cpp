#include "webapi/api/ValtorApi.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "webapi/api/DummyWebCallbacks.h"
#include "webapi/state/AuthorizationService.h"

namespace tindrel {

ValtorApi::ValtorApi(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs, const IWebApiAssets& assets)
    : _service(service), _prefs(prefs), _assets(assets) {}

void ValtorApi::Initialize(IWebCallbacks* callbacks) {
    _isInitialized = false;
    std::shared_ptr<IWebCallbacks> callbackSet;
    if (callbacks == nullptr) {
        callbackSet = std::make_shared<DummyWebCallbacks>();
    } else {
        // Not owned: the game's facade lives for the whole run.
        callbackSet = std::shared_ptr<IWebCallbacks>(callbacks, [](IWebCallbacks*) {});
    }
    auto authorization = std::make_shared<WebApi::AuthorizationService>(_prefs);
    _authorization = authorization;
    auto settings = std::make_shared<const WebApiSettings>(_assets.LoadSettings());
    _requests = std::make_unique<ValtorApiRequests>(_service, _prefs, std::move(callbackSet), authorization,
                                                    std::move(settings), _assets.LoadRequests());
    _authorization->Initialize();
    _isInitialized = true;
}

ValtorApiRequests& ValtorApi::Requests() {
    if (!_isInitialized) throw core::InvalidOperationException("[ValtorApi] Api not initialized");
    return *_requests;
}

void ValtorApi::ResendFailedRequests() { Requests().ResendFailedRequests(); }

void ValtorApi::RemoveFailedRequests() { Requests().RemoveFailedRequests(); }

void ValtorApi::LogOut() {
    Requests();
    _authorization->LogOut();
}

}  // namespace tindrel
