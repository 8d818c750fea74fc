#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/IApplication.h"

// Conveniences over the scene objects the UI layer provides. They are written over
// the few operations they need, so any node, animator or particle type that offers
// those operations can use them.
namespace tindrel {

class TransformExtensions {
public:
    // Local position to zero, local rotation to identity; the scale is left alone.
    template <class TTransform>
    static void SetDefaultLocal(TTransform& transform) {
        transform.SetLocalPosition(typename TTransform::Vector{});
        transform.SetLocalRotation(TTransform::IdentityRotation());
    }

    // The engine destroys at the end of the frame, so the children stay in place
    // and the indices stay valid while the loop asks for each of them.
    template <class TTransform>
    static void DestroyAllChilds(TTransform& transform, engine::IApplication& application) {
        const int count = transform.ChildCount();
        for (int i = 0; i < count; ++i) application.Destroy(transform.GetChild(i));
    }
};

class AnimatorExtensions {
public:
    // Seconds of the first clip of that name, 0 when there is none.
    template <class TAnimator>
    static float GetAnimationLength(const TAnimator& animator, std::string_view name) {
        for (const auto& clip : animator.Clips()) {
            if (clip.Name == name) return clip.Length;
        }
        return 0.0f;
    }
};

class ParticleSystemExtensions {
public:
    // Rewinds the system and its children to time 0, then plays it.
    template <class TParticleSystem>
    static void SimulateAndPlay(TParticleSystem& system) {
        system.Simulate(0.0f, /*withChildren=*/true, /*restart=*/true);
        system.Play();
    }
};

}  // namespace tindrel
