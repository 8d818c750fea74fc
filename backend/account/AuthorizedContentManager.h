#pragma once

#include <memory>

#include "foundation/storage/IDataService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Whether the content kept for players with a site account (the login button's
// state, withdrawal) is available: from e-mail logins, and from token
// validations while the site account is known, which also forget an account
// whose link the backend no longer holds.
class AuthorizedContentManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IDataService>;

    static constexpr const char* SiteAuthorizeKey = "game.siteauthorize";

    AuthorizedContentManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _dataService;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
