#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/LevelUpViews.h"

namespace tindrel {
class HangarsSettings;
class IIconsDatabase;
class IIncomeSettings;
class ILocalizationProvider;
class ISoundsPoolManager;
class LevelsDatabase;
struct SignalLevelUp;

// The player's new level and what it brings: new hangars, new track places and
// the coin reward (the reward service pays the coins). The levels manager opens
// it, then fires the level-up.
class LevelUpController final : public UiController<LevelUpView>,
                                public di::IInitializable,
                                public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LevelUpView, di::SignalBus, HangarsSettings, IIncomeSettings, LevelsDatabase,
                            ILocalizationProvider, IIconsDatabase, ISoundsPoolManager>;

    LevelUpController(std::shared_ptr<LevelUpView> view, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<HangarsSettings> hangarsSettings, std::shared_ptr<IIncomeSettings> incomeSettings,
                      std::shared_ptr<LevelsDatabase> levelsDatabase,
                      std::shared_ptr<ILocalizationProvider> localizationProvider, std::shared_ptr<IIconsDatabase> icons,
                      std::shared_ptr<ISoundsPoolManager> sounds);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;

private:
    void OnLevelUp(const SignalLevelUp& signal);
    void AddReward(const std::string& count, const std::string& nameKey, const std::string& icon);
    // Runs one row's step; a row whose table lacks the level is logged and left out.
    void Row(const char* what, const std::function<void()>& step);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<HangarsSettings> _hangarsSettings;
    std::shared_ptr<IIncomeSettings> _incomeSettings;
    std::shared_ptr<LevelsDatabase> _levelsDatabase;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ISoundsPoolManager> _sounds;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
