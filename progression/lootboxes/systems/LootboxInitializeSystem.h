#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"
#include "progression/lootboxes/IInAppLootboxesCategoryController.h"

namespace tindrel {

// At the start of the game scene: every kind into the shop category, then a check for the HUD badge.
class LootboxInitializeSystem final : public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 200,
                                              "LootboxInitializeSystem"};
    using Deps = di::Inject<Contexts, IInAppLootboxesCategoryController>;

    LootboxInitializeSystem(std::shared_ptr<Contexts> contexts,
                            std::shared_ptr<IInAppLootboxesCategoryController> categoryController);

    void Initialize() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IInAppLootboxesCategoryController> _categoryController;
};

}  // namespace tindrel
