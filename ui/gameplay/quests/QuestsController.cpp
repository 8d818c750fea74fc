/*
 * Keeps the quest and achievement rows of the screen in step with the game's counters and the
 * replies about them. Quests arrive by signal, while achievements come through direct calls. A row
 * is built, follows its event counter, turns claimable, and is removed at the end; _claimCount
 * runs alongside and drives the badge. _quests and _achievements pair each view with its counter
 * subscription, so a row should leave through RemoveRow, which ends that subscription and takes
 * the view off the screen as well.
 */
#include "ui/gameplay/quests/QuestsController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "economy/counters/GameEventManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/rewards/IStatusManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalAllQuestsDone.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalQuestClaim.h"
#include "foundation/signals/SignalQuestComplete.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/services/ILocalizationLanguage.h"
#include "ui/framework/services/Language.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "QuestsController";
constexpr const char* English = "English";
// Looked up by exact name in the icons table.
constexpr const char* HardIcon = "QuestHard";
constexpr const char* SoftIcon = "QuestSoft";
}  // namespace

QuestsController::QuestsController(std::shared_ptr<QuestsView> view, std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<QuestsManager> questsManager,
                                   std::shared_ptr<IStatusManager> statusManager,
                                   std::shared_ptr<GameEventManager> gameEventManager,
                                   std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<ItemsDatabase> itemsDatabase,
                                   std::shared_ptr<PlayerProfile> profile,
                                   std::shared_ptr<ILocalizationLanguage> language,
                                   std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _questsManager(std::move(questsManager)),
      _statusManager(std::move(statusManager)),
      _gameEventManager(std::move(gameEventManager)),
      _icons(std::move(icons)),
      _itemsDatabase(std::move(itemsDatabase)),
      _profile(std::move(profile)),
      _language(std::move(language)),
      _scheduler(std::move(scheduler)) {}

// Sets the description language first, since the rows built later depend on it, and then connects
// the watchers, signals and close button. Everything connected here goes into _disposable and ends
// with Dispose.
void QuestsController::Initialize() {
    // Only Russian has a choice of its own; any other interface language gets the English texts.
    // The value is read once, here.
    _questLanguage = _language->CurrentLanguage() == Language::Russian ? "Russian" : English;
    // Hard rewards are shown multiplied by the status, so the texts already on screen must be
    // rewritten when the multiplier changes.
    _disposable += _scheduler->EveryValueChanged([this] { return _statusManager->StatusMultiply(); },
                                                 [this](const int32_t&) { RefreshHardRewards(); });
    _disposable += _scheduler->EveryValueChanged([this] { return _questsManager->TimeLeft(); },
                                                 [this](const std::string& left) { View->QuestTimer->SetText(left); });
    _disposable += SubscribeTotal<SignalQuestsReply>(*_signalBus, Tag,
                                                     [this](const SignalQuestsReply& s) { CreateQuests(s.Reply); });
    _disposable += SubscribeTotal<SignalCompletedQuests>(
        *_signalBus, Tag, [this](const SignalCompletedQuests& s) { RemoveCompletedQuests(s.Reply); });
    _disposable += SubscribeTotal<SignalQuestClaim>(*_signalBus, Tag,
                                                    [this](const SignalQuestClaim& s) { QuestClaimable(s.Key); });
    _disposable += SubscribeTotal<SignalQuestReward>(*_signalBus, Tag,
                                                     [this](const SignalQuestReward& s) { QuestRewarded(s.Key); });
    _disposable += SubscribeTotal<SignalAllQuestsDone>(*_signalBus, Tag,
                                                       [this] { View->QuestsTimerContainer.SetActive(true); });
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
}

// The counter subscriptions of the rows are not part of _disposable, so each has to be left by
// hand.
void QuestsController::Dispose() {
    for (Row& row : _quests) Unfollow(row);
    for (Row& row : _achievements) Unfollow(row);
    _disposable.Dispose();
}

void QuestsController::Show() {
    // Claimable achievements go to the top, the last of them first, below
    // whatever the container keeps at index 0.
    for (const auto& item : View->Achievements.GetItems()) {
        // With rows A, B, C of which A and C are claimable, A moves to index 1, then C does,
        // giving C, A, B. The sorting happens only on Show, so a row that turns claimable while
        // the screen is open keeps its place until the next time.
        if (item->IsClaimActive()) item->Root().SetSiblingIndex(1);
    }
    View->Show();
}

void QuestsController::CreateQuests(const TasksReply& reply) {
    // The timer is for the time without quests: new quests hide it, and SignalAllQuestsDone brings
    // it back.
    View->QuestsTimerContainer.SetActive(false);
    for (const Task& task : reply.Tasks) {
        // One bad row is logged and left out; the rows after it still show.
        try {
            CreateQuest(task);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, "The quest " + task.Key + " could not be shown: " + error.what());
        }
    }
}

// Fills in the row before it is stored and followed. Initialize must come before Follow, because
// Follow draws the progress at once and takes the target from the stored task.
void QuestsController::CreateQuest(const Task& task) {
    Row row(View->Quests.AddItem());
    QuestAchievementView& view = *row.View;
    view.SetClaimActive(false);
    view.Description->SetText(DescriptionOf(task.Description, task.Key));
    // A hard reward is scaled by the status and a soft one by a unit's profit; any other type
    // shows its plain number.
    const std::string text = task.RewardType == RewardType::Hard   ? HardRewardText(task.Reward)
                             : task.RewardType == RewardType::Soft ? SoftRewardText(task.Reward)
                                                                   : "x" + std::to_string(task.Reward);
    SetReward(view, task.RewardType, text, task.Key);
    view.Initialize(task);
    view.Listen([this](const std::string& key) { OnQuestClaimClick(key); });
    // Stored first, then followed: Follow writes the subscription into the row it is given, and
    // that must be the one kept in the vector.
    _quests.push_back(std::move(row));
    if (!task.GameEvents.empty()) Follow(_quests.back(), task.GameEvents.front(), &QuestAchievementView::SetEntryQuest);
}

// Keys without a row are passed over silently, as the reply may name quests that are not on
// screen.
void QuestsController::RemoveCompletedQuests(const CompletedTasksReply& reply) {
    for (const std::string& key : reply.Tasks) {
        const auto row = Find(_quests, key);
        if (row != _quests.end()) RemoveRow(_quests, View->Quests, row);
    }
}

// Turns a finished quest's row claimable. An unknown key returns before the count is touched, so
// the badge does not count a row that is not there.
void QuestsController::QuestClaimable(const std::string& key) {
    const auto row = Find(_quests, key);
    if (row == _quests.end()) {
        core::Log::Warning(Tag, "No quest row to claim for " + key);
        return;
    }
    row->View->SetClaimActive(true);
    ++_claimCount;
    PublishBadge();
    // The row now waits for a claim, so its bar stays at the last value drawn.
    Unfollow(*row);
}

void QuestsController::QuestRewarded(const std::string& key) {
    const auto row = Find(_quests, key);
    if (row == _quests.end()) {
        core::Log::Warning(Tag, "No quest row for the reward of " + key);
        return;
    }
    // This invalidates the iterator, so row must not be used below.
    RemoveRow(_quests, View->Quests, row);
    --_claimCount;
    PublishBadge();
}

// The click only reports the quest and opens the waiting window. The row and the count stay as
// they are until SignalQuestReward arrives and QuestRewarded removes the row.
void QuestsController::OnQuestClaimClick(const std::string& key) {
    _signalBus->Fire(SignalQuestComplete(key));
    _signalBus->Fire(SignalWindowOpen("WaitingWindow"));
}

// Adds one achievement row without following its counter; SubscribeAchievement does that
// separately. An exception is logged here and does not reach the caller. The reward is shown as
// its plain number, with no status or profit applied.
void QuestsController::CreateAchievements(const Achievement& achievement) {
    try {
        Row row(View->Achievements.AddItem());
        QuestAchievementView& view = *row.View;
        view.SetClaimActive(false);
        view.Description->SetText(DescriptionOf(achievement.Description, achievement.Key));
        SetReward(view, achievement.RewardType, "x" + std::to_string(achievement.Reward), achievement.Key);
        view.Initialize(achievement);
        view.Listen([this](const std::string& key) { OnAchievementClaimClick(key); });
        // Draws an empty bar, such as "0/10", until SubscribeAchievement reads the real value. It
        // needs the target that Initialize has just stored.
        view.SetEntryAchievement(achievement.GameEvents.empty() ? "" : achievement.GameEvents.front().EventKey, 0);
        _achievements.push_back(std::move(row));
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "The achievement " + achievement.Key + " could not be shown: " + error.what());
    }
}

// Starts the live progress of each row with this key. Rows without a game event have nothing to
// count and are skipped.
void QuestsController::SubscribeAchievement(const std::string& key) {
    for (Row& row : _achievements) {
        if (row.View->Key() != key || !row.View->Achievement || row.View->Achievement->GameEvents.empty()) continue;
        // Leaving the old counter first means that a repeated call does not leave two
        // subscriptions for one row.
        Unfollow(row);
        Follow(row, row.View->Achievement->GameEvents.front(), &QuestAchievementView::SetEntryAchievement);
    }
}

void QuestsController::DeleteAchievement(const std::string& key) {
    const auto row = Find(_achievements, key);
    if (row != _achievements.end()) RemoveRow(_achievements, View->Achievements, row);
}

// The achievement counterpart of QuestClaimable, sharing the same count, so one badge covers both
// lists.
void QuestsController::OnAchievementClaim(const std::string& key) {
    const auto row = Find(_achievements, key);
    if (row == _achievements.end()) {
        core::Log::Warning(Tag, "No achievement row to claim for " + key);
        return;
    }
    row->View->SetClaimActive(true);
    ++_claimCount;
    PublishBadge();
    Unfollow(*row);
}

// Only lowers the count. Taking the row off the screen is a separate call, DeleteAchievement.
void QuestsController::OnAchievementComplete() {
    --_claimCount;
    PublishBadge();
}

void QuestsController::OnAchievementClaimClick(const std::string& key) {
    _signalBus->Fire(SignalAchievementComplete(key));
    _signalBus->Fire(SignalWindowOpen("WaitingWindow"));
}

void QuestsController::RefreshHardRewards() {
    for (const Row& row : _quests) {
        const auto& task = row.View->Task;
        // Soft rewards are left alone: their text is worked out once, when the row is made.
        if (task && task->RewardType == RewardType::Hard) row.View->RewardCountText->SetText(HardRewardText(task->Reward));
    }
}

// Call this after each change of _claimCount. Going from 2 to 1 keeps the badge on; going from 1
// to 0 turns it off.
void QuestsController::PublishBadge() {
    _signalBus->Fire(SignalNotificationImage(NotificationImagePlace::Quest, _claimCount > 0));
}

// Tries the chosen language, then English, and finally returns the key itself, so the row always
// has some text to show. With Russian chosen and only an English text present, the second pass
// finds it.
std::string QuestsController::DescriptionOf(const std::vector<Translation>& description,
                                            const std::string& key) const {
    for (const char* language : {_questLanguage.c_str(), English}) {
        const auto it = std::find_if(description.begin(), description.end(),
                                     [&](const Translation& t) { return t.Language == language; });
        if (it != description.end()) return it->Text;
    }
    core::Log::Warning(Tag, "No " + _questLanguage + " or English description for " + key);
    return key;
}

// The text is set before the type is examined, so even a row of an unknown type shows its amount.
void QuestsController::SetReward(QuestAchievementView& view, RewardType type, const std::string& text,
                                 const std::string& key) {
    view.RewardCountText->SetText(text);
    // Each known type returns, so the error below is reached only by a value outside the two
    // cases. A new reward type needs its own case here and a choice of text in CreateQuest.
    switch (type) {
        case RewardType::Hard:
            SetIcon(view.RewardImage, *_icons, HardIcon, Tag);
            return;
        case RewardType::Soft:
            SetIcon(view.RewardImage, *_icons, SoftIcon, Tag);
            return;
    }
    core::Log::Error(Tag, "Unknown reward type " + std::to_string(static_cast<int>(type)) + " of " + key +
                              ": the row keeps the screen's icon");
}

// A reward of 5 at a status multiplier of 3 reads "x15".
std::string QuestsController::HardRewardText(int32_t reward) const {
    // In 64 bits: the product of two 32-bit numbers never wraps there.
    return "x" + std::to_string(static_cast<int64_t>(reward) * _statusManager->StatusMultiply());
}

// The reward counts in profits of the unit at the player's highest level: a profit of 250 and a
// reward of 4 give 1000, which SIUtils then formats. If no unit has that level, the bare reward is
// shown and a warning logged.
std::string QuestsController::SoftRewardText(int32_t reward) const {
    const auto model = _itemsDatabase->GetByLevel(_profile->MaxUnitLevel);
    if (!model) {
        core::Log::Warning(Tag, "No unit of level " + std::to_string(_profile->MaxUnitLevel) + " for a soft reward");
        return "x" + std::to_string(reward);
    }
    return "x" + SIUtils::GetValueWithSuffix(model->Parameters.Profit.Value() * BigDecimal(reward));
}

// Ties a row to its event counter. The entry method is passed in as a member pointer, so quests
// and achievements share this code and differ only in where the target is read.
void QuestsController::Follow(Row& row, const GameEvent& event,
                              void (QuestAchievementView::*entry)(const std::string&, int32_t)) {
    // The callback holds the view weakly, so a subscription does not keep a removed row alive, and
    // a late call does nothing. It does not refer to the Row, which moves in memory as the vector
    // grows or shrinks.
    std::weak_ptr<QuestAchievementView> weak = row.View;
    // The life type, key and callback are kept in the row because Unfollow must pass the same
    // three to Unsubscribe.
    row.LifeType = event.LifeType;
    row.EventKey = event.EventKey;
    row.Progress = MakeEventCallback([weak, entry](const std::string& key, int32_t value) {
        if (const auto view = weak.lock()) ((*view).*entry)(key, value);
    });
    // After subscribing, the current value is read and drawn, so the bar is right at once and does
    // not wait for the next change.
    _gameEventManager->Subscribe(row.LifeType, row.EventKey, row.Progress);
    ((*row.View).*entry)(row.EventKey, _gameEventManager->GetKeyValue(row.LifeType, row.EventKey));
}

// Does nothing for a row that follows no counter, so it can be called repeatedly, as happens when
// a claimable row is later removed. A failure is logged and swallowed so that Dispose still gets
// to the remaining rows.
void QuestsController::Unfollow(Row& row) {
    if (!row.Progress) return;
    try {
        _gameEventManager->Unsubscribe(row.LifeType, row.EventKey, row.Progress);
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("A row's counter could not be left: ") + error.what());
    }
    // Cleared even after a failure, so the row counts as unfollowed and a later call does not try
    // again.
    row.Progress.reset();
}

// Returns the first row with the key, or end() if there is none; callers must check before using
// the result.
std::vector<QuestsController::Row>::iterator QuestsController::Find(std::vector<Row>& rows, const std::string& key) {
    return std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.View->Key() == key; });
}

// The counter is left while the row still exists, because its life type, key and callback are
// needed for that.
void QuestsController::RemoveRow(std::vector<Row>& rows, UiCollection<QuestAchievementView>& collection,
                                 std::vector<Row>::iterator row) {
    Unfollow(*row);
    // A copy of the pointer, not a reference: erase destroys or overwrites the Row, and the
    // collection still needs the view afterwards.
    const auto view = row->View;
    rows.erase(row);
    collection.RemoveItem(view);
}

}  // namespace tindrel
