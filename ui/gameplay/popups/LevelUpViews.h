/*
 * Views of the level-up screen: the panel with its close button and two level texts, and the list
 * of reward rows inside it. LevelUpView hands the row factory to its collection, and the
 * controller then clears that collection and adds a row per reward. The views hold widgets only
 * and decide nothing.
 */
#pragma once

#include <memory>

#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// One reward of a level: its icon, how many and what.
class RewardByLevelView final : public ScreenView {
public:
    // The names are looked up under the row's own root, so each row finds its own widgets; they
    // must match the nodes of the row's screen.
    explicit RewardByLevelView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Sprite(Bind<ui::Image>("Sprite")),
          Count(BindText("Count")),
          Name(BindText("Name")) {}

    // A reference and not an owner: the image must live as long as the row uses it.
    ui::Image& Sprite;
    const std::shared_ptr<LocalizedText> Count;
    const std::shared_ptr<LocalizedText> Name;
};

using RewardByLevelFactory = ItemViewFactory<RewardByLevelView>;

class LevelUpCollectorView final : public UiCollection<RewardByLevelView> {
public:
    using UiCollection::UiCollection;
};

class LevelUpView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<RewardByLevelView>, engine::IApplication>;

    // Paths start at the screen's root. The base comes first because Bind, BindText and Binder
    // work on the root it receives.
    LevelUpView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<RewardByLevelView>> rewardFactory,
                std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          OldLevel(BindText("Panel/OldLevel")),
          NewLevel(BindText("Panel/NewLevel")),
          Rewards(Binder().HandleAt("Panel/Rewards/Viewport/Content"), std::move(rewardFactory),
                  std::move(application)) {}

    ui::Button& Close;
    const std::shared_ptr<LocalizedText> OldLevel;
    const std::shared_ptr<LocalizedText> NewLevel;
    // Held by value, so the collection lives and ends with the view.
    LevelUpCollectorView Rewards;
};

}  // namespace tindrel
