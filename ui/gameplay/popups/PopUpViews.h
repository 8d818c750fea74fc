/*
 * Gives the controllers of five small pop-ups typed access to their scene nodes. Each constructor
 * hands the root to ScreenView first, then looks up every widget by its path below that root. The
 * views hold references and text handles but take no decisions; only the multiplier view adds
 * something of its own, an animator built from two clips.
 */
#pragma once

#include <memory>

#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/screens/UrlButton.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The small gameplay pop-ups' views: passive members of their screens, bound by
// path once.

class ErrorMessageView final : public ScreenView {
public:
    // The paths are plain strings, so renaming a node in the scene means changing them here too.
    // The link takes three lookups: its node, the button on that node and the text below it.
    explicit ErrorMessageView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Ok(Bind<ui::Button>("Panel/Ok")),
          Message(BindText("Panel/Message")),
          Url(BindNode("Panel/UrlButton"), Bind<ui::Button>("Panel/UrlButton"), BindText("Panel/UrlButton/UrlText")),
          UrlSignature(BindText("Panel/UrlSignature")),
          UrlSignatureNode(BindNode("Panel/UrlSignature")) {}

    ui::Button& Ok;
    const std::shared_ptr<LocalizedText> Message;
    UrlButton Url;
    const std::shared_ptr<LocalizedText> UrlSignature;
    // Bound to the same path as UrlSignature: that one gives the wording, this one the node
    // itself.
    ui::Node& UrlSignatureNode;
};

class CongratulationView final : public ScreenView {
public:
    explicit CongratulationView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          RewardImage(Bind<ui::Image>("Panel/RewardImage")),
          RewardText(BindText("Panel/RewardText")),
          Claim(Bind<ui::Button>("Panel/Claim")) {}

    ui::Image& RewardImage;
    const std::shared_ptr<LocalizedText> RewardText;
    ui::Button& Claim;
};

class ContentUnlockedView final : public ScreenView {
public:
    explicit ContentUnlockedView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Icon(Bind<ui::Image>("Panel/Icon")),
          UnlockedText(BindText("Panel/UnlockedText")),
          Close(Bind<ui::Button>("Panel/Close")) {}

    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> UnlockedText;
    ui::Button& Close;
};

class ConfirmPurchaseView final : public ScreenView {
public:
    explicit ConfirmPurchaseView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Description(BindText("Panel/Description")),
          Ok(Bind<ui::Button>("Panel/Ok")),
          Cancel(Bind<ui::Button>("Panel/Cancel")) {}

    const std::shared_ptr<LocalizedText> Description;
    ui::Button& Ok;
    ui::Button& Cancel;
};

// Its animator plays the entry and the exit of the new multiplier; the clips'
// lengths are what the controller waits for.
class MultiplierUpdateView final : public ScreenView {
public:
    // In seconds, as clip lengths: a full entry and exit take 0.5 + 0.4 = 0.9. Clips() reads the
    // same constants, so a change here reaches both the animation and whoever waits for it.
    static constexpr float StartLength = 0.5f;
    static constexpr float FinishLength = 0.4f;

    explicit MultiplierUpdateView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          OldValueText(BindText("Panel/OldValueText")),
          NewValueText(BindText("Panel/NewValueText")),
          ForegroundButton(Bind<ui::Button>("Panel/ForegroundButton")),
          Animator(Clips()) {}

    const std::shared_ptr<LocalizedText> OldValueText;
    const std::shared_ptr<LocalizedText> NewValueText;
    ui::Button& ForegroundButton;
    ui::Animator Animator;

private:
    // Static because it runs in the constructor's initializer list, before the view is complete;
    // it must not depend on members.
    static std::shared_ptr<const ui::AnimatorController> Clips() {
        auto controller = std::make_shared<ui::AnimatorController>();
        controller->Clips = {{"MultiplierUpdateStart", StartLength, false}, {"MultiplierUpdateFinish", FinishLength, false}};
        // Each state carries the same name as the clip it refers to, so a renamed clip has to be
        // changed here as well.
        controller->States = {{"MultiplierUpdateStart", "MultiplierUpdateStart", 1.0f},
                              {"MultiplierUpdateFinish", "MultiplierUpdateFinish", 1.0f}};
        return controller;
    }
};

}  // namespace tindrel
