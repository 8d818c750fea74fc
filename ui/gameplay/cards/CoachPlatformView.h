#pragma once

#include <cstdint>
#include <memory>

#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Card/Events/IActiveListener.h"
#include "ecs/generated/Card/Events/IActiveRemovedListener.h"
#include "ecs/generated/Card/Events/ICardCooldownRemovedListener.h"
#include "ecs/generated/Card/Events/ICardTimerTimeLeftListener.h"
#include "ecs/views/LinkableViewOf.h"
#include "foundation/profile/ECardActivity.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/hud/ICoachPlatformView.h"

namespace tindrel::ui {
class Animator;
class Image;
class Text;
}  // namespace tindrel::ui

namespace tindrel {

class ButtonBehaviour;
class UiStage;

// The coach platform beside the track: a world-space object that shows the
// selected coach and, linked to the coach's card, follows its activity by
// itself: the activation button, the countdown and the look of the coach.
class CoachPlatformView final : public LinkableViewOf<CardEntity>,
                                public ICoachPlatformView,
                                public IActiveListener,
                                public IActiveRemovedListener,
                                public ICardCooldownRemovedListener,
                                public ICardTimerTimeLeftListener {
public:
    // The one parameter of the screen root's animator: the coach stands ready to be activated.
    static constexpr const char* ReadyToActive = "ReadyToActive";

    CoachPlatformView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                      UiStage& stage);

    ui::Vector3 GetCoachPlatformPosition() const override;
    ui::Vector3 GetActiveButtonPosition() const override;

    void OnActive(CardEntity& entity) override;
    void OnActiveRemoved(CardEntity& entity) override;
    void OnCooldownRemoved(CardEntity& entity) override;
    void OnTimerTimeLeft(CardEntity& entity, int64_t seconds) override;

    void SetTimer(int64_t seconds);
    void ShowActivity(ECardActivity activity);

    // The platform's nodes go with the scene's canvas, before the link ends:
    // what is left of the look is not drawn any more.
    bool IsGone() const;

    ui::Node& Root() const { return *_root; }
    ui::Node& ActivationButtonObject() const { return *_activationNode; }

    ButtonBehaviour& ActivationButton;
    ButtonBehaviour& OutlineButton;
    ui::Text& Timer;
    ui::Image& CoachIcon;
    ui::Image& SkillIcon;
    int32_t Id = 0;
    ui::Color defaultColor = ui::Color::White();
    ui::Color cooldownColor{0.45f, 0.45f, 0.5f, 1.0f};
    const std::shared_ptr<ui::Animator> animator;
    ui::Node& particle;

protected:
    void Listen(CardEntity& entity) override;
    void Unlisten(CardEntity& entity) override;
    void InternalClear() override {}

private:
    static ECardActivity ActivityOf(const CardEntity* entity);

    std::shared_ptr<ui::Node> _root;
    std::shared_ptr<ui::Node> _activationNode;
    std::shared_ptr<ui::Node> _outlineNode;
    std::shared_ptr<ui::Node> _timerNode;
    std::shared_ptr<ui::Node> _particleNode;
};

}  // namespace tindrel
