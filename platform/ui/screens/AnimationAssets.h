#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/json/Json.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/AnimatorController.h"
#include "platform/ui/anim/ParticleSystem.h"

namespace tindrel::ui {

class AssetReader;

// The readers of a screen node's "animator" and "particles" members:
//
//   ANIMATOR   = {"clips": [{"name", "length", "loop"}...],
//                 "states": [{"name", "clip", "speed", "motions": [MOTION...]}...],
//                 "parameters": [{"name", "type": "float" | "int" | "bool" | "trigger", "default"}...],
//                 "transitions": [{"from", "to", "conditions": [CONDITION...], "exitTime"}...],
//                 "default": STATE}
//   CONDITION  = {"parameter", "mode": "if" | "ifNot" | "greater" | "less" | "equals" | "notEqual", "threshold"}
//   MOTION     = {"node": PATH, "property": "position" | "scale" | "rotation" | "alpha",
//                 "to" | "by": [x, y] | number, "from": [x, y] | number,
//                 "duration", "delay", "ease": EASE, "loops", "loopType": "restart" | "yoyo" | "incremental"}
//   PARTICLES  = {"duration", "looping", "startLifetime", "startSpeed", "startSize", "startColor": "#RRGGBB(AA)",
//                 "endAlpha", "rateOverTime", "bursts": [{"time", "count"}...], "maxParticles", "gravityY",
//                 "direction", "spread", "seed"}
//
// A transition without "from" leaves any state; one with "exitTime" waits for
// that fraction of its state's clip. A motion's node is a path below the
// animator's node (none: the node itself); alpha needs a canvas group there.
// Every name a controller uses must be defined in it, and each list is bounded,
// so an asset can neither wait on a state it lacks nor grow without limit.
struct AnimatorAsset {
    std::shared_ptr<const AnimatorController> Controller;
    std::vector<StateMotion> Motions;
};

namespace AnimationAssets {

inline constexpr std::size_t MaxClips = 32;
inline constexpr std::size_t MaxStates = 32;
inline constexpr std::size_t MaxParameters = 32;
inline constexpr std::size_t MaxTransitions = 128;
inline constexpr std::size_t MaxConditions = 8;
inline constexpr std::size_t MaxMotionsPerState = 16;
inline constexpr std::size_t MaxBursts = 16;
inline constexpr int MaxParticles = 1000;
inline constexpr float MaxSeconds = 3600.0f;

AnimatorAsset ReadAnimator(AssetReader& reader, const json::Json& animator);
ParticleSettings ReadParticles(AssetReader& reader, const json::Json& particles);

}  // namespace AnimationAssets

}  // namespace tindrel::ui
