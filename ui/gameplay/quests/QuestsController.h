/*
 * Keeps two lists of rows, one for quests and one for achievements, and shows both through the
 * same kind of row view. Quests enter and leave through private methods that take the backend's
 * replies, while achievements are driven from outside through IQuestsController, by string key.
 * The helpers that find, remove, follow and unfollow a row take the row or its list as an
 * argument, so one set serves both lists.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/achievements/IQuestsController.h"
#include "economy/counters/EventListener.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/quests/QuestViews.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// Forward declarations are enough here, because the header names these types only in pointers,
// references and template arguments. Code that builds the controller or uses its collaborators
// needs their full headers.
class GameEventManager;
class IIconsDatabase;
class ILocalizationLanguage;
class IStatusManager;
class ItemsDatabase;
class PlayerProfile;
class QuestsManager;
struct GameEvent;
struct Translation;
struct TasksReply;
struct CompletedTasksReply;
namespace rx {
class Scheduler;
}

// The day's quests from the backend and the player's achievements, each row
// following its first game-event counter until it can be claimed. A claim asks
// the backend and waits on the waiting window for the reply.
class QuestsController final : public UiController<QuestsView>,
                               public IQuestsController,
                               public di::IInitializable,
                               public di::IDisposeHook {
public:
    using Interfaces = di::Types<IQuestsController>;
    using Deps = di::Inject<QuestsView, di::SignalBus, QuestsManager, IStatusManager, GameEventManager, IIconsDatabase,
                            ItemsDatabase, PlayerProfile, ILocalizationLanguage, rx::Scheduler>;

    // The parameters follow the types in Deps one for one and in the same order, so a dependency
    // added or moved in one list must change in the other too.
    QuestsController(std::shared_ptr<QuestsView> view, std::shared_ptr<di::SignalBus> signalBus,
                     std::shared_ptr<QuestsManager> questsManager, std::shared_ptr<IStatusManager> statusManager,
                     std::shared_ptr<GameEventManager> gameEventManager, std::shared_ptr<IIconsDatabase> icons,
                     std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<PlayerProfile> profile,
                     std::shared_ptr<ILocalizationLanguage> language, std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    void CreateAchievements(const Achievement& achievement) override;
    void DeleteAchievement(const std::string& key) override;
    void SubscribeAchievement(const std::string& key) override;
    void OnAchievementClaim(const std::string& key) override;
    void OnAchievementComplete() override;

    const std::string& QuestLanguage() const { return _questLanguage; }
    int ClaimCount() const { return _claimCount; }

protected:
    void Show() override;

private:
    // A row and the counter it follows, if any.
    struct Row {
        // A fresh row holds just its view: EventKey is empty and LifeType keeps its PlayerLife
        // default until a counter is attached.
        explicit Row(std::shared_ptr<QuestAchievementView> view) : View(std::move(view)) {}
        std::shared_ptr<QuestAchievementView> View;
        EventCallback Progress;
        EventLifeType LifeType = EventLifeType::PlayerLife;
        std::string EventKey;
    };

    void CreateQuests(const TasksReply& reply);
    void CreateQuest(const Task& task);
    void RemoveCompletedQuests(const CompletedTasksReply& reply);
    void QuestClaimable(const std::string& key);
    void QuestRewarded(const std::string& key);
    void OnQuestClaimClick(const std::string& key);
    void OnAchievementClaimClick(const std::string& key);
    void RefreshHardRewards();
    void PublishBadge();

    std::string DescriptionOf(const std::vector<Translation>& description, const std::string& key) const;
    void SetReward(QuestAchievementView& view, RewardType type, const std::string& text, const std::string& key);
    std::string HardRewardText(int32_t reward) const;
    std::string SoftRewardText(int32_t reward) const;
    // The caller chooses by member pointer which method of the row's view serves as the entry
    // point, so rows that present progress differently can share this code. A method fits if it
    // takes a string and an int32_t and returns nothing.
    void Follow(Row& row, const GameEvent& event, void (QuestAchievementView::*entry)(const std::string&, int32_t));
    void Unfollow(Row& row);
    // The result points into the vector passed in. Adding to or erasing from that vector can
    // invalidate it, so look the row up again after a change.
    static std::vector<Row>::iterator Find(std::vector<Row>& rows, const std::string& key);
    // The list and the collection must be the matching pair, and the iterator must come from that
    // same list.
    void RemoveRow(std::vector<Row>& rows, UiCollection<QuestAchievementView>& collection, std::vector<Row>::iterator row);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<QuestsManager> _questsManager;
    std::shared_ptr<IStatusManager> _statusManager;
    std::shared_ptr<GameEventManager> _gameEventManager;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ILocalizationLanguage> _language;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::string _questLanguage = "English";
    int _claimCount = 0;
    // Rows are stored by value, so a growing vector moves them. A pointer or reference to a Row
    // must not be kept across an insertion, whereas the view behind its shared pointer stays where
    // it is.
    std::vector<Row> _quests;
    std::vector<Row> _achievements;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
