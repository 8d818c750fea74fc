#pragma once

#include <cstdint>
#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ICardService.h"
#include "economy/locations/ICurrentLocationHolder.h"
#include "progression/cards/ICardLevelUpProcess.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The one entry point for card and coach requests: each becomes a command or an
// action entity for the card systems. It lives for the whole run.
//
// One level-up at a time: it is pending from the request until the backend
// confirms it, a guard vetoes it, the backend fails it, no reply comes in time,
// or the player returns to the menu (the after-load dispose), whichever is first.
// A confirmation with nothing pending is not applied: it could only belong to a
// level-up that was already given up, maybe on cards loaded since.
class CardService final : public ICardService,
                          public ICardLevelUpProcess,
                          public di::IInitializable,
                          public di::IInitializeAfterGameLoad {
public:
    using Deps = di::Inject<Contexts, di::SignalBus, ICurrentLocationHolder, rx::Scheduler>;

    // Longer than the web layer's own time-out, so no reply can come once it is given up.
    static constexpr float LevelUpReplyTimeoutSeconds = 65.0f;

    CardService(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                std::shared_ptr<ICurrentLocationHolder> currentLocationHolder, std::shared_ptr<rx::Scheduler> scheduler);

    void ShowCardDetails(int32_t id) override;
    void LevelUpCard(int32_t id) override;
    void SelectCoach(int32_t id) override;
    void UnselectCoach() override;
    void ActivateCoach(int32_t id) override;
    void AddCardExperience(int32_t id, int32_t amount) override;

    bool IsLevelUpProcessActive() const override { return _isLevelUpProcessActive; }
    void CancelLevelUp() override;

    void Initialize() override;
    // Subscribes again after a return to the menu dropped the subscriptions.
    void InitializeAfterLoad() override;
    // The return to the menu, and the end of the run.
    void Dispose() override;

private:
    void Subscribe();
    void OnCardLevelUp();
    void OnCardLevelUpFailed(ValtorApiErrorCode errorCode);
    void OnLocationLevel(int32_t level);
    CommandEntity& CreateCommand();

    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<rx::Scheduler> _scheduler;
    bool _isLevelUpProcessActive = false;
    int32_t _levelUpCardId = 0;
    bool _isSubscribed = false;
    rx::CompositeDisposable _disposable;
    rx::Disposable _levelUpTimeout;
};

}  // namespace tindrel
