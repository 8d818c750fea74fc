#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "foundation/signals/NotificationImagePlace.h"
#include "ui/gameplay/hud/AButtonGameplayHudController.h"
#include "ui/gameplay/hud/IContentUnlockable.h"
#include "ui/gameplay/hud/INotificableButton.h"

namespace tindrel {

class IValtorApiManager;
class ISurveyService;
class QuestsManager;
namespace rx {
class Scheduler;
}

// A HUD button that its content key shows and that opens one window,
// logging its place.
class AWindowButtonGameHudController : public AButtonGameplayHudController, public IContentUnlockable {
public:
    struct Target {
        ui::Button& (*Button)(GameplayHudView&);
        GameContentType Key;
        const char* Window;
        const char* Place;
        const char* Tag;
    };

    AWindowButtonGameHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                   std::shared_ptr<di::SignalBus> signalBus, Target target);
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;

protected:
    // Before the window is asked for.
    virtual void OnOpening() {}
    // After the window was asked for.
    virtual void OnOpened() {}

private:
    Target _target;
    rx::Disposable _click;
};

// The same with a "new" badge of one place.
class ABadgeWindowButtonGameHudController : public AWindowButtonGameHudController, public INotificableButton {
public:
    ABadgeWindowButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                        std::shared_ptr<IAnalyticsWrapper> analytics,
                                        std::shared_ptr<di::SignalBus> signalBus, Target target,
                                        NotificationImagePlace place, ui::Node& (*badge)(GameplayHudView&));
    // A badge of its place follows the signal; the other places are left as they are.
    void Notification(const SignalNotificationImage& signal) override;

private:
    NotificationImagePlace _place;
    ui::Node& (*_badge)(GameplayHudView&);
};

class SpinButtonGameHudController final : public ABadgeWindowButtonGameHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    SpinButtonGameHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                   std::shared_ptr<di::SignalBus> signalBus);
};

class ActiveBonusesButtonController final : public AWindowButtonGameHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    ActiveBonusesButtonController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                     std::shared_ptr<di::SignalBus> signalBus);
};

class CardButtonGameplayHudController final : public ABadgeWindowButtonGameHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    CardButtonGameplayHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                       std::shared_ptr<di::SignalBus> signalBus);

private:
    // Opening the cards list takes its badge off until the next Card signal.
    void OnOpened() override;
};

class InAppShopButtonGameplayHudController final : public AWindowButtonGameHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    InAppShopButtonGameplayHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                            std::shared_ptr<di::SignalBus> signalBus);
};

class MapButtonGameplayHudController final : public AWindowButtonGameHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    MapButtonGameplayHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                      std::shared_ptr<di::SignalBus> signalBus);
};

// Quests 2 shows it; its badge is the Quest place's. Its signature counts down
// to the next quest list once all quests are done. Opening the quests has the
// token validated first, so the backend's quest state is fresh.
class QuestsButtonGameHudController final : public ABadgeWindowButtonGameHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, IValtorApiManager, QuestsManager,
                            rx::Scheduler>;
    QuestsButtonGameHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                  std::shared_ptr<di::SignalBus> signalBus,
                                  std::shared_ptr<IValtorApiManager> valtorApiManager,
                                  std::shared_ptr<QuestsManager> questsManager,
                                  std::shared_ptr<rx::Scheduler> scheduler);
    void Initialize() override;
    void Dispose() override;

private:
    void OnOpening() override;

    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<QuestsManager> _questsManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::Disposable _signature;
};

// Seen exactly while content for site accounts is not available.
class LoginButtonGameHudController final : public AButtonGameplayHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override;

private:
    rx::CompositeDisposable _disposable;
};

// Seen while a free lootbox is ready, or, once the coach content unlocked,
// when a lootbox became available; a click takes the player to the in-app
// shop's lootboxes.
class LootboxButtonGameplayHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override;
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    bool _isUnlocked = false;
    rx::CompositeDisposable _disposable;
};

// Seen while surveys are offered and the player did not ask to hide them,
// until it is clicked once in the scene.
class SurveysButtonGameplayHudController final : public AButtonGameplayHudController {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, ISurveyService>;
    SurveysButtonGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                       std::shared_ptr<IAnalyticsWrapper> analytics,
                                       std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<ISurveyService> surveyService);
    void Initialize() override;
    void Dispose() override;

private:
    void Refresh();

    std::shared_ptr<ISurveyService> _surveyService;
    bool _isAvailable = false;
    bool _isDontShow = false;
    bool _isClicked = false;
    rx::CompositeDisposable _disposable;
};

// Asks the backend for the site balance behind the waiting window, and opens
// the withdrawal once the waiting window has closed.
class WithdrawButtonGameHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, IValtorApiManager>;
    WithdrawButtonGameHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> api);
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    void OnClick();

    std::shared_ptr<IValtorApiManager> _api;
    rx::Disposable _click;
    rx::Disposable _waiting;
};

// Its content only unlocks it: what shows it is its badge.
class ReferralButtonGameplayHudController final : public AButtonGameplayHudController,
                                                  public IContentUnlockable,
                                                  public INotificableButton {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, IValtorApiManager, IGameContentDatabase>;
    ReferralButtonGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                        std::shared_ptr<IAnalyticsWrapper> analytics,
                                        std::shared_ptr<di::SignalBus> signalBus,
                                        std::shared_ptr<IValtorApiManager> api,
                                        std::shared_ptr<IGameContentDatabase> contents);
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;
    void Notification(const SignalNotificationImage& signal) override;

private:
    void OnClick();

    std::shared_ptr<IValtorApiManager> _api;
    std::shared_ptr<IGameContentDatabase> _contents;
    bool _isUnlocked = false;
    rx::Disposable _click;
};

}  // namespace tindrel
