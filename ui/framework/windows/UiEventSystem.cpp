/*
 * Publishes itself in the holder on Initialize and forwards the switch to the stage's event
 * system.
 */
#include "ui/framework/windows/UiEventSystem.h"

#include <utility>

#include "ui/framework/stage/UiStage.h"

namespace tindrel {

UiEventSystem::UiEventSystem(std::shared_ptr<UiStage> stage, std::shared_ptr<IHolder<IUiEventSystem>> holder)
    : _stage(std::move(stage)), _holder(std::move(holder)) {}

void UiEventSystem::Initialize() { _holder->SetObject(shared_from_this()); }

void UiEventSystem::Dispose() {
    _stage->Events().SetEnabled(true);
    // Clears the holder only while it still holds this object, so another switch put there since
    // stays.
    if (_holder->GetObject().get() == this) _holder->SetObject(nullptr);
}

void UiEventSystem::SetEnabled(bool enabled) { _stage->Events().SetEnabled(enabled); }

}  // namespace tindrel
