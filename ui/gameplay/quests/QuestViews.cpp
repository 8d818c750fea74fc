/*
 * Builds the quests screen and its rows, and turns counter values into a progress bar and text. A
 * row serves either a quest or an achievement: Initialize stores the record and its key, and the
 * entry methods later read the target from that record. Initialize therefore has to run before the
 * first entry is set, or the target counts as 0.
 */
#include "ui/gameplay/quests/QuestViews.h"

#include <algorithm>
#include <utility>

namespace tindrel {

QuestAchievementView::QuestAchievementView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      RewardImage(Bind<ui::Image>("RewardImage")),
      RewardCountText(BindText("RewardCountText")),
      Description(BindText("Description")),
      ClaimButton(Bind<ui::Button>("ClaimButton")),
      Progress(Bind<ui::Slider>("Progress")),
      ProgressText(BindText("Progress/ProgressText")) {}

// The parameter type is written with its namespace because the member Task hides the type's name
// inside this class.
void QuestAchievementView::Initialize(const tindrel::Task& task) {
    Task = task;
    _key = task.Key;
    MarkClaim("QuestClaim." + _key);
}

void QuestAchievementView::Initialize(const tindrel::Achievement& achievement) {
    Achievement = achievement;
    _key = achievement.Key;
    MarkClaim("AchievementClaim." + _key);
}

void QuestAchievementView::MarkClaim(const std::string& name) {
    ui::Node& button = ClaimButton.GetNode();
    // An Element already on the button is reused, so a second Initialize renames it and does not
    // add another.
    auto* mark = button.GetComponent<ui::Element>();
    if (mark == nullptr) mark = &button.AddComponent<ui::Element>();
    mark->Name = name;
}

void QuestAchievementView::Listen(std::function<void(const std::string&)> onClaim) {
    // The key is read at the click and not captured, so Listen may come before or after
    // Initialize.
    _claim = SubscribeClick(ClaimButton, [this, onClaim = std::move(onClaim)] { onClaim(_key); });
}

// The event key goes unused; it is there so that this method and SetEntryAchievement share one
// signature. Only the first game event supplies the target.
void QuestAchievementView::SetEntryQuest(const std::string&, int32_t count) {
    SetEntry(count, Task && !Task->GameEvents.empty() ? Task->GameEvents.front().Count : 0);
}

void QuestAchievementView::SetEntryAchievement(const std::string&, int32_t count) {
    SetEntry(count, Achievement && !Achievement->GameEvents.empty() ? Achievement->GameEvents.front().Count : 0);
}

// A count of 7 out of 10 gives a bar of 0.7 and "7/10"; 12 out of 10 is held at "10/10"; a target
// of 0 gives "0/0".
void QuestAchievementView::SetEntry(int32_t count, int32_t target) {
    // A target of 0 or less counts as reached: the bar shows full, never a division by zero.
    const int32_t shown = target > 0 ? std::clamp(count, 0, target) : 0;
    Progress.SetRange(0.0f, 1.0f);
    Progress.SetValueWithoutNotify(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.0f);
    ProgressText->SetText(std::to_string(shown) + "/" + std::to_string(std::max(target, 0)));
}

void QuestAchievementView::SetClaimActive(bool active) { ClaimButton.GetNode().SetActive(active); }

bool QuestAchievementView::IsClaimActive() const { return ClaimButton.GetNode().ActiveSelf(); }

// Members are initialized in the order the class declares them, Quests before Achievements. That
// is why Quests gets copies of the factory and the application and only Achievements may move
// them.
QuestsView::QuestsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<QuestAchievementView>> rowFactory,
                       std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      QuestsTimerContainer(BindNode("Panel/QuestsTimerContainer")),
      QuestTimer(BindText("Panel/QuestsTimerContainer/QuestTimer")),
      Quests(Binder().HandleAt("Panel/Quests/Viewport/Content"), rowFactory, application),
      Achievements(Binder().HandleAt("Panel/Achievements/Viewport/Content"), std::move(rowFactory),
                   std::move(application)) {}

}  // namespace tindrel
