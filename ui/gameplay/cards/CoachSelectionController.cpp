/*
 * Fills the window in which a coach is chosen: a collection with one row per coach and a separate
 * panel for the selected one. LinkView prepares a row and its assign button, SetSelected moves a
 * coach between row and panel, and UpdateSkillData refreshes the skill texts in both places. Row
 * and panel are the same kind of view, so Fill and SetSkillData serve both. The buttons only send
 * requests to the card service or signals; the display changes when the interface methods are
 * called.
 */
#include "ui/gameplay/cards/CoachSelectionController.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardEntity.h"
#include "ecs/services/ICardService.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ICoachTimersDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/cards/CardScreens.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "CoachSelectionController";
}

CoachSelectionController::CoachSelectionController(
    std::shared_ptr<CoachSelectionView> view, std::shared_ptr<IIconsDatabase> icons,
    std::shared_ptr<ICardStyleDatabase> cardStyles, std::shared_ptr<ILocalizationProvider> localizationProvider,
    std::shared_ptr<ISkillService> skillService, std::shared_ptr<ICardSettingsDatabase> cardSettings,
    std::shared_ptr<ICoachTimersDatabase> coachTimers, std::shared_ptr<ICardService> cardService,
    std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)),
      _icons(std::move(icons)),
      _cardStyles(std::move(cardStyles)),
      _localizationProvider(std::move(localizationProvider)),
      _skillService(std::move(skillService)),
      _cardSettings(std::move(cardSettings)),
      _coachTimers(std::move(coachTimers)),
      _cardService(std::move(cardService)),
      _analytics(std::move(analytics)),
      _signalBus(std::move(signalBus)) {}

void CoachSelectionController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->UnassignButton, [this] { _cardService->UnselectCoach(); });
    _disposable += SubscribeClick(View->HireCoachButton,
                                  [this] { CardScreens::OpenLootboxShop(*_signalBus, *_analytics, "coachSelection"); });
    View->CloseButtonSelectElement.Initialize(_signalBus);
}

// Both groups of handlers capture this, and those of the rows also refer to their row, so they are
// released together here.
void CoachSelectionController::Dispose() {
    _disposable.Dispose();
    _assignTaps.clear();
}

// Searches by id and adds a row if none matches. The id is stored at once, so the next call for
// the same coach finds this row instead of adding a second one.
CoachSelectionItemView& CoachSelectionController::GetItemView(int32_t id) {
    for (const auto& row : View->CoachesCollection.GetItems()) {
        if (row->Id == id) return *row;
    }
    auto row = View->CoachesCollection.AddItem();
    row->Id = id;
    return *row;
}

void CoachSelectionController::LinkView(CardEntity& card) {
    const int32_t id = card.id()->Value;
    CoachSelectionItemView& row = GetItemView(id);
    // For id 7 the element is named "SelectCoach7", which keeps the rows apart by coach.
    const std::string element = core::Format("SelectCoach{0}", {id});
    row.InitializeElement(_signalBus, element);
    Fill(card, row);
    // Linking the same coach again replaces the entry of its row rather than adding a second
    // handler. The handler keeps a reference to the row and reads the id at the tap, so the row
    // has to live as long as the subscription.
    _assignTaps[&row] = SubscribeClick(row.AssignButton, [this, &row] { _cardService->SelectCoach(row.Id); });
}

void CoachSelectionController::Fill(CardEntity& card, CoachSelectionItemView& row) {
    const int32_t id = card.id()->Value;
    const CardStyleVo& style = _cardStyles->GetByCardId(id);
    const CardRarityStyleVo& rarity = _cardStyles->GetByRarity(card.rarity()->Value);
    row.SetImages(CardScreens::Icon(*_icons, style.Image, Tag), CardScreens::Icon(*_icons, style.SkillStyle.Image, Tag),
                  rarity.BorderColor);
    row.SetTexts(card.name()->Value, _localizationProvider->Find(rarity.LocalizationKey));
    SetSkillData(card, row);
    // Redundant for a collection row, which has its id already, but needed for the selected panel:
    // UpdateSkillData compares this id to tell whose data the panel shows.
    row.Id = id;
}

void CoachSelectionController::SetSkillData(CardEntity& card, CoachSelectionItemView& row) {
    const int32_t id = card.id()->Value;
    // A card without a level is described as level 1, so power and active time are still looked up
    // for a real level.
    const int32_t level = card.hasLevel() ? card.level()->Value : 1;
    const CardStyleVo& style = _cardStyles->GetByCardId(id);
    const std::string effectFormat = _localizationProvider->Find(style.SkillStyle.ShortDescriptionKey);
    const std::string durationFormat = _localizationProvider->Find("Ui.SelectCoach.SkillDuration");
    // If the service has no power for this skill and level, an empty text goes into the format and
    // the description is still shown without the value.
    const std::string power =
        _skillService->GetSkillPower(_cardSettings->Get(id).SkillId, level).value_or(std::string());
    const int64_t activeTime = _coachTimers->GetByLevel(id, level).ActiveTime;
    // Both texts come from localized formats with one argument. A format such as "+{0}" with the
    // power "15" gives "+15"; the duration format receives the active time as a plain number.
    row.SetSkillText(core::Format(effectFormat, {power}), core::Format(durationFormat, {activeTime}));
}

// When the coach changes, the old one has to be deselected before the new one is selected. Going
// from 3 to 5 means (3, false), then (5, true). In the reverse order the second call would switch
// off the panel just filled for 5, while the row of 5 stayed hidden.
void CoachSelectionController::SetSelected(CardEntity& card, bool isSelected) {
    const int32_t id = card.id()->Value;
    if (isSelected) {
        // The selected coach appears in the panel, so its row is hidden rather than removed; it
        // keeps its tap handler and is shown again on deselection.
        GetItemView(id).Hide();
        View->SelectedCoachObject.SetActive(true);
        Fill(card, View->SelectedCoach);
        return;
    }
    View->SelectedCoachObject.SetActive(false);
    GetItemView(id).Show();
}

void CoachSelectionController::UpdateSkillData(CardEntity& card) {
    const int32_t id = card.id()->Value;
    // Searches directly instead of through GetItemView, so an update for a coach without a row
    // does not create one.
    for (const auto& row : View->CoachesCollection.GetItems()) {
        if (row->Id == id) {
            SetSkillData(card, *row);
            break;
        }
    }
    // The panel keeps the id of its last coach after it is switched off, so the id alone does not
    // prove that the coach is selected; the panel must be active too.
    if (View->SelectedCoachObject.ActiveSelf() && View->SelectedCoach.Id == id) SetSkillData(card, View->SelectedCoach);
}

}  // namespace tindrel
