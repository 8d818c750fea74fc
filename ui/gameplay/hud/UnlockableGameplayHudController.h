/*
 * Binds a generic fan-out to the content unlock signal, the interface that receives it and the
 * method to call, so the class itself adds only its injection types and inherits the constructors.
 */
#pragma once

#include "foundation/signals/SignalContentUnlocked.h"
#include "platform/di/Inject.h"
#include "ui/gameplay/hud/HudFanOut.h"
#include "ui/gameplay/hud/IContentUnlockable.h"

namespace tindrel {

// A string literal cannot be a template argument, so the tag is a named array.
inline constexpr char UnlockableGameplayHudTag[] = "UnlockableGameplayHudController";

// Hands every content unlock to every content-aware element.
class UnlockableGameplayHudController final
    : public HudFanOut<SignalContentUnlocked, IContentUnlockable, &IContentUnlockable::ContentUnlock,
                       UnlockableGameplayHudTag> {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<di::SignalBus, di::All<IContentUnlockable>>;
    using HudFanOut::HudFanOut;
};

}  // namespace tindrel
