#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "webapi/records/Achievement.h"
#include "webapi/records/Task.h"

namespace tindrel {

// One quest or achievement: what to do, what it pays, how far along it is, and
// the claim button once it is done.
class QuestAchievementView final : public ScreenView {
public:
    explicit QuestAchievementView(std::shared_ptr<ui::Node> root);

    ui::Image& RewardImage;
    const std::shared_ptr<LocalizedText> RewardCountText;
    const std::shared_ptr<LocalizedText> Description;
    ui::Button& ClaimButton;
    ui::Slider& Progress;
    const std::shared_ptr<LocalizedText> ProgressText;

    std::optional<tindrel::Task> Task;
    std::optional<tindrel::Achievement> Achievement;

    const std::string& Key() const { return _key; }
    void Initialize(const tindrel::Task& task);
    void Initialize(const tindrel::Achievement& achievement);
    // The claim button reports the row's key to the callback.
    void Listen(std::function<void(const std::string&)> onClaim);
    void SetEntryQuest(const std::string& eventKey, int32_t count);
    void SetEntryAchievement(const std::string& eventKey, int32_t count);
    void SetClaimActive(bool active);
    bool IsClaimActive() const;

private:
    void SetEntry(int32_t count, int32_t target);
    // Marks the claim button with a name of the row's own ("QuestClaim.<key>",
    // "AchievementClaim.<key>"): rows share one screen, and a window's element
    // names must differ.
    void MarkClaim(const std::string& name);

    std::string _key;
    rx::Disposable _claim;
};

using QuestAchievementFactory = ItemViewFactory<QuestAchievementView>;

class QuestsCollectorView final : public UiCollection<QuestAchievementView> {
public:
    using UiCollection::UiCollection;
};

class AchievementsCollectorView final : public UiCollection<QuestAchievementView> {
public:
    using UiCollection::UiCollection;
};

class QuestsView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<QuestAchievementView>, engine::IApplication>;

    QuestsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<QuestAchievementView>> rowFactory,
               std::shared_ptr<engine::IApplication> application);

    ui::Button& Close;
    ui::Node& QuestsTimerContainer;
    const std::shared_ptr<LocalizedText> QuestTimer;
    QuestsCollectorView Quests;
    AchievementsCollectorView Achievements;
};

}  // namespace tindrel
