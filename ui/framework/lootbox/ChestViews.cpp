/*
 * Binds the opening window's animator, button and reward text to its screen; the animator sits on
 * the root, hence the empty path.
 */
#include "ui/framework/lootbox/ChestViews.h"

#include <utility>

#include "platform/ui/anim/AnimatorComponent.h"

namespace tindrel {

ChestOpenView::ChestOpenView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Animator(BindAnimator("", {StartClip, FinishClip}).Machine()),
      ForegroundButton(Bind<ui::Button>("Panel/ForegroundButton")),
      _chestRewardValue(BindText("Panel/ChestRewardValue")) {}

}  // namespace tindrel
