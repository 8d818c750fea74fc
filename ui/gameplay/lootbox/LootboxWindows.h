/*
 * Gives the three lootbox controllers a window each. The classes inherit their constructors from
 * WindowOf and add just a name; the two chest windows are also marked as IPopUp, which the opening
 * is not.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/gameplay/lootbox/AnimationLootboxOpenController.h"
#include "ui/gameplay/lootbox/ChestControllers.h"

namespace tindrel {

class AnimationLootboxOpenWindow final : public WindowOf<AnimationLootboxOpenController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "AnimationLootboxOpen"; }
};

class ChestOpenWindow final : public WindowOf<ChestOpenController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ChestOpen"; }
};

class ChestPreviewWindow final : public WindowOf<ChestPreviewController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // This differs from the ChestPreview string its view is bound with.
    std::string Name() const override { return "ChestPreviewWindow"; }
};

}  // namespace tindrel
