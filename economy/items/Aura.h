#pragma once

#include <memory>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/records/AuraType.h"
#include "foundation/records/AuraVo.h"
#include "foundation/serialization/migrations/OldDocumentModels.h"

namespace tindrel {

// A timed boost of the older aura mechanism, kept so that saves holding auras
// still read; timed boosts of the game are skills now. The time left counts down
// by Refresh, in seconds.
class Aura {
public:
    using State = Serialization::Migrations::AuraState;

    virtual ~Aura() = default;

    AuraVo Model;

    bool IsStackable() const { return Model.IsStackable; }
    void Initialize(const AuraVo& model) { Model = model; }

    virtual AuraType Type() const = 0;
    virtual bool IsActive() const = 0;
    virtual float EndTime() const = 0;
    // A duration of 0 or less means the model's duration.
    virtual void Add(PlayerProfile& profile, float duration) = 0;
    virtual void Stack(float /*duration*/) {}
    virtual void Refresh(float deltaTime) = 0;
    virtual void Remove(PlayerProfile& profile) = 0;
    // The same kind and model, inactive.
    virtual std::unique_ptr<Aura> Clone() const = 0;
    virtual State Serialize() const = 0;
    virtual void Deserialize(const State& state) = 0;
};

}  // namespace tindrel
