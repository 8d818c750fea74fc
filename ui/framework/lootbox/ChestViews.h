#pragma once

#include <memory>
#include <string>

#include "platform/ui/anim/Animator.h"
#include "platform/ui/widgets/Button.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The chest of a reached location: its reward, and the full-window button that opens it.
class ChestOpenView final : public ScreenView {
public:
    // States of the screen root's animator, each playing the clip of its name.
    static constexpr const char* StartClip = "ChestOpenStart";
    static constexpr const char* FinishClip = "ChestOpenFinish";

    explicit ChestOpenView(std::shared_ptr<ui::Node> root);

    void SetChestRewardValue(const std::string& text) { _chestRewardValue->SetText(text); }
    std::string ChestRewardValue() const { return _chestRewardValue->Text(); }

    ui::Animator& Animator;
    ui::Button& ForegroundButton;

private:
    std::shared_ptr<LocalizedText> _chestRewardValue;
};

// The reward range of a chest not reached yet.
class ChestPreviewView final : public ScreenView {
public:
    explicit ChestPreviewView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          RewardValue(BindText("Panel/RewardValue")),
          CloseButton(Bind<ui::Button>("Panel/Close")) {}

    const std::shared_ptr<LocalizedText> RewardValue;
    ui::Button& CloseButton;
};

}  // namespace tindrel
