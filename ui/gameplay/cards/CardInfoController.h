/*
 * Declares the controller of the card info pop-up, which has three kinds of caller. The card rules
 * reach it through ICardInfoController to link a card, the window base shows and hides it, and the
 * card entity calls it back as a level listener. The linked card and the card being listened to
 * are kept separately, because linking happens before showing.
 */
#pragma once

#include <memory>

#include "ecs/generated/Card/Events/ILevelListener.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "progression/cards/ICardInfoController.h"
#include "ui/framework/cards/CardInfoView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class Contexts;
class IAnalyticsWrapper;
class ICardService;
class ICardSettingsDatabase;
class ICardStyleDatabase;
class IIconsDatabase;
class ILocalizationProvider;
class ISkillService;
struct CardSettingsVo;

// The card info pop-up: the card the rules linked last, filled when shown and
// kept current while shown (its level through the level listener, its
// experience through the view's own link).
class CardInfoController final : public UiController<CardInfoView>,
                                 public ICardInfoController,
                                 public ILevelListener,
                                 public di::IInitializable,
                                 public di::IDisposeHook {
public:
    using Interfaces = di::Types<ICardInfoController>;
    using Deps = di::Inject<CardInfoView, IIconsDatabase, ICardSettingsDatabase, ILocalizationProvider,
                            ICardStyleDatabase, ICardService, ISkillService, IAnalyticsWrapper, Contexts,
                            di::SignalBus>;

    CardInfoController(std::shared_ptr<CardInfoView> view, std::shared_ptr<IIconsDatabase> icons,
                       std::shared_ptr<ICardSettingsDatabase> cardSettings,
                       std::shared_ptr<ILocalizationProvider> localizationProvider,
                       std::shared_ptr<ICardStyleDatabase> cardStyles, std::shared_ptr<ICardService> cardService,
                       std::shared_ptr<ISkillService> skillService, std::shared_ptr<IAnalyticsWrapper> analytics,
                       std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // Must come before Show for the pop-up to have content; the card stays linked after Hide, so a
    // later Show fills in the same one again.
    void LinkView(CardEntity& card) override;
    // Called by the entity between Show and Hide, the span in which this object is registered with
    // it.
    void OnLevel(CardEntity& entity, int32_t value) override;

protected:
    void Show() override;
    void Hide() override;

private:
    // Shared by Show and OnLevel, so the first drawing and later updates follow the same rules.
    void SetCardState(const CardSettingsVo& settings, CardEntity& entity);
    std::string SkillPower(int32_t skillId, int32_t level);
    // May be called when nothing is being listened to.
    void StopListening();

    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ICardSettingsDatabase> _cardSettings;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<ICardStyleDatabase> _cardStyles;
    std::shared_ptr<ICardService> _cardService;
    std::shared_ptr<ISkillService> _skillService;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
    // Not owned, and null until the first LinkView. The entity has to stay alive as long as it is
    // linked here.
    CardEntity* _entity = nullptr;
    // The card whose level this pop-up listens to while shown.
    CardEntity* _listening = nullptr;
};

}  // namespace tindrel
