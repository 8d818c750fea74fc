#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/AButtonGameplayHudController.h"
#include "ui/gameplay/hud/IContentUnlockable.h"
#include "ui/gameplay/hud/INotificableButton.h"

namespace tindrel {

class IValtorApiManager;
class ISurveyService;

// The HUD buttons that open one window: shown by their content key, some
// with a "new" badge. The ones with more to do have files of their own.

class SpinButtonGameHudController final : public AButtonGameplayHudController,
                                          public IContentUnlockable,
                                          public INotificableButton {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;
    void Notification(const SignalNotificationImage& signal) override;

private:
    rx::Disposable _click;
};

class ActiveBonusesButtonController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    rx::Disposable _click;
};

class CardButtonGameplayHudController final : public AButtonGameplayHudController,
                                              public IContentUnlockable,
                                              public INotificableButton {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;
    void Notification(const SignalNotificationImage& signal) override;

private:
    rx::Disposable _click;
};

class InAppShopButtonGameplayHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    rx::Disposable _click;
};

class MapButtonGameplayHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    rx::Disposable _click;
};

// Quests 2 shows it; its badge is the Quest place's.
class QuestsButtonGameHudController final : public AButtonGameplayHudController,
                                            public IContentUnlockable,
                                            public INotificableButton {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus>;
    using AButtonGameplayHudController::AButtonGameplayHudController;
    void Initialize() override;
    void Dispose() override {}
    void ContentUnlock(const SignalContentUnlocked& signal) override;
    void Notification(const SignalNotificationImage& signal) override;

private:
    rx::Disposable _click;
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
