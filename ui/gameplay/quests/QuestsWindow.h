/*
 * Names the quests window and pairs the quests controller with the score controller, leaving all
 * other behaviour to WindowOf.
 */
#pragma once

#include <string>

#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/windows/Window.h"
#include "ui/gameplay/quests/QuestsController.h"

namespace tindrel {

class QuestsWindow final : public WindowOf<QuestsController, ScoreController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "QuestsWindow"; }
};

}  // namespace tindrel
