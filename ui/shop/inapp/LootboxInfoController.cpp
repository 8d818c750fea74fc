/*
 * Shows one lootbox in a pop-up and opens or buys it at the press of a button. LinkView stores the
 * lootbox, and Show later builds the whole panel from the entity and the content tables. Build
 * also registers this object on the entity, after which OnAmount redraws the button and amount,
 * and OnTimerTimeLeft redraws the countdown. Hide and Dispose both end that registration through
 * StopListening, while the button clicks last from Initialize to Dispose.
 */
#include "ui/shop/inapp/LootboxInfoController.h"

#include <exception>
#include <utility>
#include <vector>

#include "ecs/services/ILootboxService.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LootboxInfoController";
// The rarity rows' icon, tinted with each rarity's colour.
constexpr const char* CardIcon = "Card";

// A lootbox without an amount component counts as none held, so callers need no check of their
// own.
int32_t HeldAmount(LootboxEntity& lootbox) { return lootbox.hasAmount() ? lootbox.amount()->Value : 0; }

}  // namespace

LootboxInfoController::LootboxInfoController(std::shared_ptr<LootboxInfoView> view,
                                             std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                                             std::shared_ptr<ICardStyleDatabase> cardStyleDatabase,
                                             std::shared_ptr<ILootboxesStyleDatabase> lootboxesStyleDatabase,
                                             std::shared_ptr<IIconsDatabase> iconsDatabase,
                                             std::shared_ptr<ILocalizationProvider> localizationProvider,
                                             std::shared_ptr<ILootboxService> lootboxService,
                                             std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _cardStyleDatabase(std::move(cardStyleDatabase)),
      _lootboxesStyleDatabase(std::move(lootboxesStyleDatabase)),
      _iconsDatabase(std::move(iconsDatabase)),
      _localizationProvider(std::move(localizationProvider)),
      _lootboxService(std::move(lootboxService)),
      _signalBus(std::move(signalBus)) {}

void LootboxInfoController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->BuyButton, [this] { OnBuyButtonClick(); });
}

// The scene may end with the pop-up open: its listeners go with the controller.
void LootboxInfoController::Dispose() {
    _disposable.Dispose();
    StopListening();
}

// Draws nothing by itself. A handle is kept because the lootbox may be gone by the time of Show or
// a press, and both test it for null.
void LootboxInfoController::LinkView(LootboxEntity& lootbox) { _currentLootbox = ecs::EntityHandle<LootboxEntity>(&lootbox); }

void LootboxInfoController::Show() {
    LootboxEntity* lootbox = _currentLootbox.Get();
    if (lootbox == nullptr) {
        core::Log::Error(Tag, "No lootbox is linked: the panel shows nothing of one");
    } else {
        // A lookup that throws ends Build part-way. Catching it here lets View->Show below still
        // run, with whatever was filled in before the failure.
        try {
            Build(*lootbox);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("The lootbox was not fully shown: ") + error.what());
        }
    }
    View->Show();
}

void LootboxInfoController::Hide() {
    View->Hide();
    StopListening();
}

void LootboxInfoController::Build(LootboxEntity& lootbox) {
    // Ends the registration of an earlier Build, and clears _isTimeLeftListener so that SetState
    // can register for this lootbox's countdown.
    StopListening();
    lootbox.AddAmountListener(static_cast<IAmountListener*>(this));
    // Recorded right after registering and before the table lookups: if one of them throws,
    // StopListening still knows which entity to unregister from.
    _listening = ecs::EntityHandle<LootboxEntity>(&lootbox);

    const int32_t id = lootbox.id()->Value;
    const LootboxStyleVo& style = _lootboxesStyleDatabase->GetLootboxStyle(id);
    View->Lootbox.SetSprites(style.LeftLootboxSprite.Name, style.RightLootboxSprite.Name);
    View->LootboxName->SetText(lootbox.hasName() ? lootbox.name()->Value : std::string());
    View->SetRewardsAmount(_lootboxSettingsDatabase->GetScienceReward(id),
                           _lootboxSettingsDatabase->GetSummaryObligatoryCardLimits(id));

    // The loops below only add rows, so those of the last shown lootbox have to go first.
    View->RarityRewardCollection.Clear();
    View->RewardChanceCollection.Clear();
    const std::vector<ECardRarity> common{ECardRarity::Common};

    const auto guaranteed = _lootboxSettingsDatabase->GetObligatoryCardLimits(id, common);
    // With no guaranteed cards, both the list and its background are hidden, so no empty frame is
    // left.
    View->RarityRewardCollectionContainer.SetActive(!guaranteed.empty());
    View->RarityRewardCollectionBackground.SetActive(!guaranteed.empty());
    for (const RarityCardRewardLimitsVo& entry : guaranteed) {
        SetupCollectionView(View->RarityRewardCollection, entry.Rarity, std::to_string(entry.Limits.LowerLimit));
    }

    const auto chances = _lootboxSettingsDatabase->GetPossibleCardChances(id, common);
    View->RewardChanceCollectionContainer.SetActive(!chances.empty());
    View->RewardChanceCollectionBackground.SetActive(!chances.empty());
    const std::string dropChance = _localizationProvider->Find("Ui.LootboxInfo.DropChance");
    for (const RarityCardRewardChanceVo& entry : chances) {
        // Chance is a fraction shown as a percentage: 0.25 is multiplied to 25. The localized
        // suffix follows directly, and SetupCollectionView then adds a space and the rarity's
        // name.
        SetupCollectionView(View->RewardChanceCollection, entry.Rarity,
                            core::FormatFloat(entry.Chance * 100.0f, "") + dropChance);
    }

    SetState(lootbox);
}

void LootboxInfoController::SetupCollectionView(LootboxRewardInfoItemsCollecitonView& collection, ECardRarity rarity,
                                                const std::string& text) {
    const CardRarityStyleVo& style = _cardStyleDatabase->GetByRarity(rarity);
    auto row = collection.AddItem();
    row->SetupView(_iconsDatabase->Get(CardIcon).Name, style.SingleCardIconColor,
                   text + " " + _localizationProvider->Find(style.LocalizationKey));
}

// Chooses between a countdown, a price and the open caption, from the entity's present components.
// It runs at the end of Build and again on each accepted OnAmount, so everything it sets in one
// case must be set in the other too.
void LootboxInfoController::SetState(LootboxEntity& lootbox) {
    const int32_t amount = HeldAmount(lootbox);
    const bool free = lootbox.isFree();
    View->BuyButtonImage.Sprite = _lootboxesStyleDatabase->GetButtonSprite(amount > 0, !free).Name;
    // The countdown needs all three: a free lootbox, its timer and a time left. If one is missing,
    // the button shows a price or the open caption instead.
    if (free && lootbox.hasTimer() && lootbox.hasTimerTimeLeft()) {
        View->SetTimer(lootbox.timerTimeLeft()->Seconds);
        View->ValtorImage.SetActive(false);
        View->BuyButton.Interactable = false;
        // SetState can run many times for one Build; the flag keeps the countdown listener from
        // being added again each time.
        if (!_isTimeLeftListener) {
            lootbox.AddLootboxTimerTimeLeftListener(static_cast<ILootboxTimerTimeLeftListener*>(this));
            _isTimeLeftListener = true;
        }
    } else {
        const int64_t price = lootbox.hasPrice() ? lootbox.price()->Value : 0;
        // With 0 held and a price of 250 the button reads 250; with 3 held it reads the localized
        // open caption. A lootbox without a price component reads 0.
        View->BuyButtonText->SetText(amount <= 0 ? std::to_string(price)
                                                 : _localizationProvider->Find("Ui.Button.OpenLootbox"));
        // The image accompanies the price, so it is hidden when the caption offers to open.
        View->ValtorImage.SetActive(amount <= 0);
        View->BuyButton.Interactable = true;
    }
    View->SetAmount(amount);
}

void LootboxInfoController::OnAmount(LootboxEntity& entity, int32_t) {
    // Drops calls about any entity but the one being listened to, so another lootbox cannot
    // overwrite the panel.
    if (_listening.Get() != &entity) return;
    // Keeps a failed lookup from throwing out into the code that is notifying the listeners.
    try {
        SetState(entity);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The lootbox's state was not shown: ") + error.what());
    }
}

void LootboxInfoController::OnTimerTimeLeft(LootboxEntity& entity, int64_t seconds) {
    if (_listening.Get() != &entity) return;
    // Only the remaining time changes here. The button, its caption and its image are left to
    // SetState.
    View->SetTimer(seconds);
}

// A free box with nothing held waits for its cooldown: the press does nothing.
void LootboxInfoController::OnBuyButtonClick() {
    LootboxEntity* lootbox = _currentLootbox.Get();
    if (lootbox == nullptr) {
        core::Log::Warning(Tag, "The lootbox is gone: nothing to open or buy");
        return;
    }
    const int32_t id = lootbox->id()->Value;
    // The amount is read at the press, not taken from the caption. A held lootbox is opened before
    // another is bought: with 2 held the press opens one, with 0 held it buys if the lootbox is
    // not free.
    if (HeldAmount(*lootbox) > 0) {
        _lootboxService->OpenLootbox(id);
    } else if (!lootbox->isFree()) {
        _lootboxService->BuyLootbox(id);
    }
}

// Can be called with nothing registered, as Build does on first use. The has-checks skip a removal
// when the entity no longer carries that listener component, and the handle and flag are reset
// even if the entity is gone.
void LootboxInfoController::StopListening() {
    if (LootboxEntity* lootbox = _listening.Get()) {
        if (lootbox->hasAmountListener()) lootbox->RemoveAmountListener(static_cast<IAmountListener*>(this));
        if (_isTimeLeftListener && lootbox->hasLootboxTimerTimeLeftListener()) {
            lootbox->RemoveLootboxTimerTimeLeftListener(static_cast<ILootboxTimerTimeLeftListener*>(this));
        }
    }
    _listening.Reset();
    _isTimeLeftListener = false;
}

}  // namespace tindrel
