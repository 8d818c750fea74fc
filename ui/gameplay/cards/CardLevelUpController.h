#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/cards/CardLevelUpView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class Contexts;
class ICardSettingsDatabase;
class ICardStyleDatabase;
class IIconsDatabase;
class ISkillService;
struct SignalSetCardLevelUp;

// Marks the card level-up pop-up's controller.
class ICardLevelUpController {
public:
    virtual ~ICardLevelUpController() = default;
};

// The card level-up pop-up, filled from the level-up signal that the card
// rules fire just before they open it: the card and its skill at the level
// before and at the new one.
class CardLevelUpController final : public UiController<CardLevelUpView>,
                                    public ICardLevelUpController,
                                    public di::IInitializable,
                                    public di::IDisposeHook {
public:
    using Interfaces = di::Types<ICardLevelUpController>;
    using Deps = di::Inject<CardLevelUpView, di::SignalBus, Contexts, IIconsDatabase, ICardSettingsDatabase,
                            ICardStyleDatabase, ISkillService>;

    CardLevelUpController(std::shared_ptr<CardLevelUpView> view, std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<Contexts> contexts, std::shared_ptr<IIconsDatabase> icons,
                          std::shared_ptr<ICardSettingsDatabase> cardSettings,
                          std::shared_ptr<ICardStyleDatabase> cardStyles, std::shared_ptr<ISkillService> skillService);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnCardLevelUp(const SignalSetCardLevelUp& signal);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ICardSettingsDatabase> _cardSettings;
    std::shared_ptr<ICardStyleDatabase> _cardStyles;
    std::shared_ptr<ISkillService> _skillService;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
