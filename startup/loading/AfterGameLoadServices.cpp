/*
 * Starts and stops the services that wait for a loaded game, keeping one flag per service so that
 * each is started once until disposed. The list is fetched from the container on first use and
 * then kept.
 */
#include "startup/loading/AfterGameLoadServices.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/TypeName.h"

namespace tindrel {

const std::vector<std::shared_ptr<di::IInitializeAfterGameLoad>>& AfterGameLoadServices::Services() {
    // Resolved at the first load: the project container has started by then.
    if (!_resolved) {
        _services = _container->AfterGameLoadServices();
        _initialized.assign(_services.size(), false);
        _resolved = true;
    }
    return _services;
}

void AfterGameLoadServices::InitializeAll() {
    Services();
    for (size_t i = 0; i < _services.size(); ++i) {
        if (_initialized[i]) continue;
        _services[i]->InitializeAfterLoad();
        // Set only after success: if a service throws, the loop ends, and the next call resumes
        // with that service.
        _initialized[i] = true;
    }
}

void AfterGameLoadServices::DisposeAll() {
    Services();
    for (size_t i = 0; i < _services.size(); ++i) {
        if (!_initialized[i]) continue;
        // Cleared before the call, so a service whose Dispose throws is not disposed twice.
        _initialized[i] = false;
        try {
            _services[i]->Dispose();
        } catch (const std::exception& error) {
            const di::IInitializeAfterGameLoad& service = *_services[i];
            core::Log::Error(di::TypeName(typeid(service)), error.what());
        }
    }
}

bool AfterGameLoadServices::IsInitialized(const di::IInitializeAfterGameLoad& service) const {
    for (size_t i = 0; i < _services.size(); ++i) {
        if (_services[i].get() == &service) return _initialized[i];
    }
    // Also the answer before the list is first fetched.
    return false;
}

}  // namespace tindrel
