#pragma once

#include <memory>

#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Suggests the membership window to players without a site account, at most
// once per server day, once the tutorial is complete. The day is the server's,
// so the decision waits for an answer of the server clock: it asks for one at
// start and decides when it arrives.
class LoginSuggestManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IDataService, ITimeProvider, ITutorialController, IPopUpQueueService>;

    static constexpr const char* OfferKey = "game.offer";
    static constexpr const char* SiteAuthorizeKey = "game.siteauthorize";
    static constexpr const char* MemberShipWindow = "MemberShipWindow";

    LoginSuggestManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService,
                        std::shared_ptr<ITimeProvider> timeProvider,
                        std::shared_ptr<ITutorialController> tutorialController,
                        std::shared_ptr<IPopUpQueueService> popUpQueueService);

    void Initialize() override;
    void Dispose() override { _subscription.Dispose(); }

private:
    void Suggest();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<IPopUpQueueService> _popUpQueueService;
    rx::Disposable _subscription;
};

}  // namespace tindrel
