#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/PopUpViews.h"

namespace tindrel {
class IIconsDatabase;
class ILocalizationProvider;
struct GamePlaySettings;
struct SignalContentUnlocked;
namespace rx {
class Scheduler;
}

// A game content just unlocked: its icon and text. It cannot be closed until
// the close delay since it was shown has passed, so a tap meant for the board
// does not dismiss it unread.
class ContentUnlockedController final : public UiController<ContentUnlockedView>,
                                        public di::IInitializable,
                                        public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ContentUnlockedView, di::SignalBus, IIconsDatabase, ILocalizationProvider,
                            GamePlaySettings, rx::Scheduler>;

    ContentUnlockedController(std::shared_ptr<ContentUnlockedView> view, std::shared_ptr<di::SignalBus> signalBus,
                              std::shared_ptr<IIconsDatabase> icons,
                              std::shared_ptr<ILocalizationProvider> localizationProvider,
                              std::shared_ptr<GamePlaySettings> gamePlaySettings,
                              std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;

private:
    void OnContentUnlocked(const SignalContentUnlocked& signal);
    void OnClose();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<GamePlaySettings> _gamePlaySettings;
    std::shared_ptr<rx::Scheduler> _scheduler;
    bool _isCanClose = false;
    rx::Disposable _delay;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
