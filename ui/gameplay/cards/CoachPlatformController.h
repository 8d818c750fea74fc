#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "progression/cards/ICoachPlatformController.h"
#include "ui/gameplay/hud/IContentUnlockable.h"

namespace tindrel {

class CoachPlatformView;
class ICardService;
class ICardStyleDatabase;
class IGameContentDatabase;
class IIconsDatabase;
class ITutorialInfoManager;
struct SignalTutorialStart;

// The coach platform of the game scene: shows the selected coach, activates it
// on its button and opens the coach selection on a tap once coaches unlocked.
// The tutorial "Coach" empties it when it starts, lets through only the tap
// its step asks for, and frees a busy coach at once.
class CoachPlatformController final : public ICoachPlatformController,
                                      public IContentUnlockable,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<ICoachPlatformController, IContentUnlockable>;
    using Deps = di::Inject<CoachPlatformView, ICardService, ITutorialInfoManager, IIconsDatabase, ICardStyleDatabase,
                            IGameContentDatabase, di::SignalBus>;

    static constexpr const char* CoachTutorial = "Coach";
    static constexpr const char* OpenCoachSelectionStep = "OpenCoachSelection";

    CoachPlatformController(std::shared_ptr<CoachPlatformView> view, std::shared_ptr<ICardService> cardService,
                            std::shared_ptr<ITutorialInfoManager> tutorialInfo, std::shared_ptr<IIconsDatabase> icons,
                            std::shared_ptr<ICardStyleDatabase> cardStyles,
                            std::shared_ptr<IGameContentDatabase> gameContent,
                            std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;

    void LinkView(CardEntity& card, CardContext& context) override;
    void UnlinkView() override;
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    void OnPlatformTap();
    void OnTutorialStart(const SignalTutorialStart& signal);
    bool CoachTutorialRuns() const;

    std::shared_ptr<CoachPlatformView> _view;
    std::shared_ptr<ICardService> _cardService;
    std::shared_ptr<ITutorialInfoManager> _tutorialInfo;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ICardStyleDatabase> _cardStyles;
    std::shared_ptr<IGameContentDatabase> _gameContent;
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
    rx::Disposable _tutorialStart;
    bool _isContentUnlocked = false;
};

}  // namespace tindrel
