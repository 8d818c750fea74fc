/*
 * Turns animator and particle JSON into the structures that carry them, checking member names,
 * list lengths and number ranges while reading. ReadAnimator gathers clips, states, parameters and
 * transitions in one controller, puts the motions of the states in a list beside it, and checks
 * the controller's names once everything is read. ReadParticles starts from default settings and
 * replaces what the JSON gives. Both lean on the same small helpers, which enter the offending
 * member in the reader's context before they report a failure.
 */
#include "platform/ui/screens/AnimationAssets.h"

#include <set>
#include <string>
#include <string_view>

#include "platform/ui/assets/AssetReader.h"
#include "platform/ui/tween/Ease.h"

namespace tindrel::ui::AnimationAssets {

namespace {

constexpr std::size_t MaxNameLength = 64;

std::string Count(std::size_t value) { return std::to_string(value); }

// The length is checked before any entry is read, and exactly max entries still pass. The scope is
// entered just for the failure message; Each enters the member again for the walk itself.
const json::Json& Bounded(AssetReader& reader, const json::Json& object, std::string_view name, std::size_t max) {
    const json::Json& items = reader.Array(object, name);
    if (items.size() > max) {
        auto scope = reader.Context().EnterMember(name);
        reader.Fail("at most " + Count(max) + " entries");
    }
    return items;
}

float Ranged(AssetReader& reader, const json::Json& object, std::string_view name, float fallback, float min,
             float max) {
    const float value = reader.Float(object, name, fallback);
    // Negating the range test also refuses NaN, for which both comparisons are false; testing
    // value < min || value > max would let it through. Both ends are allowed, and the fallback has
    // to pass as well.
    if (!(value >= min && value <= max)) {
        auto scope = reader.Context().EnterMember(name);
        reader.Fail("expected " + std::to_string(min) + " to " + std::to_string(max));
    }
    return value;
}

int RangedInt(AssetReader& reader, const json::Json& object, std::string_view name, int fallback, int min, int max) {
    const int value = reader.Int(object, name, fallback);
    // An int has no NaN, so plain comparisons are enough here.
    if (value < min || value > max) {
        auto scope = reader.Context().EnterMember(name);
        reader.Fail("expected " + std::to_string(min) + " to " + std::to_string(max));
    }
    return value;
}

// A required name, short and unique among `seen` when given.
std::string Name(AssetReader& reader, const json::Json& object, std::string_view member,
                 std::set<std::string, std::less<>>* seen = nullptr) {
    std::string name = reader.String(object, member);
    auto scope = reader.Context().EnterMember(member);
    if (name.empty()) reader.Fail("a name is needed");
    if (name.size() > MaxNameLength) reader.Fail("a name is at most " + Count(MaxNameLength) + " characters");
    // insert reports false for a name already in the set. Callers that refer to a name, such as a
    // transition's target, pass no set, because repeating a reference is normal.
    if (seen != nullptr && !seen->insert(name).second) reader.Fail("\"" + name + "\" is defined twice");
    return name;
}

// [x, y] or a number (then y is 0).
bool Values(AssetReader& reader, const json::Json& object, std::string_view member, float out[2]) {
    const auto it = object.find(member);
    // Absence leaves out untouched and returns false, which ReadMotion uses to tell a missing
    // member from a given zero.
    if (it == object.end()) return false;
    if (it->is_number()) {
        out[0] = reader.Float(object, member, 0.0f);
        out[1] = 0.0f;
    } else {
        const Vector2 value = reader.Vec2(object, member, {});
        out[0] = value.x;
        out[1] = value.y;
    }
    return true;
}

StateMotion ReadMotion(AssetReader& reader, const json::Json& entry, const std::string& state) {
    reader.ExpectObject(entry, {"node", "property", "to", "by", "from", "duration", "delay", "ease", "loops", "loopType"});
    StateMotion motion;
    // Motions of all states end up in one flat list, so each carries the name of its state.
    motion.State = state;
    motion.Target = reader.String(entry, "node");
    {
        const auto it = entry.find("property");
        // Checked by hand because the Choice below has a fallback of 0, which would turn a missing
        // property into "position".
        if (it == entry.end()) reader.Fail("a motion needs a \"property\"");
    }
    // The index of the chosen word is cast to the enum, so the words must stay in the order of the
    // enumerators. The same holds for the other Choice lists here.
    motion.Property = static_cast<MotionProperty>(
        reader.Choice(entry, "property", {"position", "scale", "rotation", "alpha"}, 0));
    const bool hasTo = Values(reader, entry, "to", motion.To);
    const bool hasBy = entry.contains("by");
    // The flags are equal when both members are given or neither is; either way the target would
    // be unclear.
    if (hasTo == hasBy) reader.Fail("a motion needs one of \"to\" and \"by\"");
    if (hasBy) {
        // An offset shares the To field and Relative tells the two apart: "by": [10, 0] stores To
        // = {10, 0} with Relative set. The check above ensures that no "to" value is overwritten.
        Values(reader, entry, "by", motion.To);
        motion.Relative = true;
    }
    // A flag is needed because 0 is a valid starting value.
    motion.HasFrom = Values(reader, entry, "from", motion.From);
    motion.Duration = Ranged(reader, entry, "duration", 0.0f, 0.0f, MaxSeconds);
    motion.Delay = Ranged(reader, entry, "delay", 0.0f, 0.0f, MaxSeconds);
    motion.MotionEase = static_cast<Ease>(reader.Choice(entry, "ease", EaseNames, static_cast<int>(Ease::OutQuad)));
    motion.Loops = RangedInt(reader, entry, "loops", 1, -1, 1000);
    motion.Loop = static_cast<LoopType>(reader.Choice(entry, "loopType", {"restart", "yoyo", "incremental"}, 0));
    return motion;
}

AnimatorCondition ReadCondition(AssetReader& reader, const json::Json& entry) {
    reader.ExpectObject(entry, {"parameter", "mode", "threshold"});
    AnimatorCondition condition;
    // No set is passed, since several conditions may test the same parameter.
    condition.Parameter = Name(reader, entry, "parameter");
    condition.Mode = static_cast<AnimatorConditionMode>(
        reader.Choice(entry, "mode", {"if", "ifNot", "greater", "less", "equals", "notEqual"}, 0));
    // Read whatever the mode is, and 0 when absent.
    condition.Threshold = reader.Float(entry, "threshold", 0.0f);
    return condition;
}

// Calls read on the entries in file order with the member and index entered in the context. Nested
// calls add to it, so a bad motion is reported under its state's index as well as its own.
template <class Read>
void Each(AssetReader& reader, const json::Json& object, std::string_view member, std::size_t max, Read read) {
    const json::Json& items = Bounded(reader, object, member, max);
    auto scope = reader.Context().EnterMember(member);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Declared inside the loop so that one index is left before the next is entered.
        auto element = reader.Context().EnterElement(i);
        read(items[i]);
    }
}

}  // namespace

AnimatorAsset ReadAnimator(AssetReader& reader, const json::Json& animator) {
    reader.ExpectObject(animator, {"clips", "states", "parameters", "transitions", "default"});
    auto controller = std::make_shared<AnimatorController>();
    AnimatorAsset asset;
    // One set per kind: a clip and a state may share a name, but two states may not.
    std::set<std::string, std::less<>> clips, states, parameters;

    Each(reader, animator, "clips", MaxClips, [&](const json::Json& entry) {
        reader.ExpectObject(entry, {"name", "length", "loop"});
        AnimationClip clip;
        clip.Name = Name(reader, entry, "name", &clips);
        clip.Length = Ranged(reader, entry, "length", 0.0f, 0.0f, MaxSeconds);
        clip.Loop = reader.Bool(entry, "loop", false);
        controller->Clips.push_back(std::move(clip));
    });
    Each(reader, animator, "states", MaxStates, [&](const json::Json& entry) {
        reader.ExpectObject(entry, {"name", "clip", "speed", "motions"});
        AnimatorState state;
        state.Name = Name(reader, entry, "name", &states);
        state.Clip = reader.String(entry, "clip");
        state.Speed = Ranged(reader, entry, "speed", 1.0f, 0.0f, 100.0f);
        // The motions go to the asset, not the state, and copy state.Name. The name must therefore
        // be read before this call, and the state moved into the controller only after it.
        Each(reader, entry, "motions", MaxMotionsPerState,
             [&](const json::Json& motion) { asset.Motions.push_back(ReadMotion(reader, motion, state.Name)); });
        controller->States.push_back(std::move(state));
    });
    Each(reader, animator, "parameters", MaxParameters, [&](const json::Json& entry) {
        reader.ExpectObject(entry, {"name", "type", "default"});
        AnimatorParameter parameter;
        parameter.Name = Name(reader, entry, "name", &parameters);
        // Fallback 2 makes a parameter without a type a "bool".
        parameter.Type = static_cast<AnimatorParameterType>(
            reader.Choice(entry, "type", {"float", "int", "bool", "trigger"}, 2));
        const auto it = entry.find("default");
        // Default is a float, so true is stored as 1 and false as 0. The JSON value decides the
        // branch, not the declared type, so a "float" parameter may also be given true.
        if (it != entry.end() && it->is_boolean()) {
            parameter.Default = it->get<bool>() ? 1.0f : 0.0f;
        } else {
            parameter.Default = reader.Float(entry, "default", 0.0f);
        }
        controller->Parameters.push_back(std::move(parameter));
    });
    Each(reader, animator, "transitions", MaxTransitions, [&](const json::Json& entry) {
        reader.ExpectObject(entry, {"from", "to", "conditions", "exitTime"});
        AnimatorTransition transition;
        // From skips the checks in Name, so an empty text is not refused here, while To must hold
        // a name.
        transition.From = reader.String(entry, "from");
        transition.To = Name(reader, entry, "to");
        Each(reader, entry, "conditions", MaxConditions,
             [&](const json::Json& condition) { transition.Conditions.push_back(ReadCondition(reader, condition)); });
        // Presence is kept apart because ExitTime becomes 1 when the member is absent, the same as
        // an explicit 1.
        transition.HasExitTime = entry.contains("exitTime");
        transition.ExitTime = Ranged(reader, entry, "exitTime", 1.0f, 0.0f, 100.0f);
        controller->Transitions.push_back(std::move(transition));
    });
    controller->DefaultState = reader.String(animator, "default");

    // Refused whole: a step that waits on a state the machine lacks would wait for ever.
    if (const std::string problem = FindUndefinedName(*controller); !problem.empty()) reader.Fail(problem);
    // Moved only after the check, which still dereferences the local pointer.
    asset.Controller = std::move(controller);
    return asset;
}

ParticleSettings ReadParticles(AssetReader& reader, const json::Json& particles) {
    reader.ExpectObject(particles, {"duration", "looping", "startLifetime", "startSpeed", "startSize", "startColor",
                                    "endAlpha", "rateOverTime", "bursts", "maxParticles", "gravityY", "direction",
                                    "spread", "seed"});
    // The defaults of the struct serve as fallbacks below, so a missing member keeps its default,
    // which must itself lie in the allowed range.
    ParticleSettings settings;
    settings.Duration = Ranged(reader, particles, "duration", settings.Duration, 0.01f, MaxSeconds);
    settings.Looping = reader.Bool(particles, "looping", settings.Looping);
    settings.StartLifetime = Ranged(reader, particles, "startLifetime", settings.StartLifetime, 0.0f, 60.0f);
    settings.StartSpeed = Ranged(reader, particles, "startSpeed", settings.StartSpeed, -10000.0f, 10000.0f);
    settings.StartSize = Ranged(reader, particles, "startSize", settings.StartSize, 0.0f, 1024.0f);
    // The settings keep the colour as four floats, so they are packed into a Color for the
    // fallback and unpacked again afterwards.
    const Color color = reader.ColorOf(particles, "startColor", Color{settings.StartColor[0], settings.StartColor[1],
                                                                      settings.StartColor[2], settings.StartColor[3]});
    settings.StartColor[0] = color.r;
    settings.StartColor[1] = color.g;
    settings.StartColor[2] = color.b;
    settings.StartColor[3] = color.a;
    settings.EndAlpha = Ranged(reader, particles, "endAlpha", settings.EndAlpha, 0.0f, 1.0f);
    settings.RateOverTime = Ranged(reader, particles, "rateOverTime", settings.RateOverTime, 0.0f, 10000.0f);
    settings.MaxParticles = RangedInt(reader, particles, "maxParticles", settings.MaxParticles, 1, MaxParticles);
    // Read after the duration and the particle limit, which bound each burst: with a duration of 2
    // and a limit of 50, a burst at time 3 or with 60 particles is refused.
    Each(reader, particles, "bursts", MaxBursts, [&](const json::Json& entry) {
        reader.ExpectObject(entry, {"time", "count"});
        ParticleBurst burst;
        burst.Time = Ranged(reader, entry, "time", 0.0f, 0.0f, settings.Duration);
        burst.Count = RangedInt(reader, entry, "count", 0, 0, settings.MaxParticles);
        settings.Bursts.push_back(burst);
    });
    settings.GravityY = Ranged(reader, particles, "gravityY", settings.GravityY, -100000.0f, 100000.0f);
    settings.DirectionDegrees = Ranged(reader, particles, "direction", settings.DirectionDegrees, -360.0f, 360.0f);
    settings.SpreadDegrees = Ranged(reader, particles, "spread", settings.SpreadDegrees, 0.0f, 360.0f);
    // The seed is unsigned but read as an int. The lower bound of 0 keeps the cast from wrapping a
    // negative number, and the upper one fits a 32-bit int.
    settings.Seed = static_cast<uint32_t>(RangedInt(reader, particles, "seed", static_cast<int>(settings.Seed), 0,
                                                    1000000000));
    return settings;
}

}  // namespace tindrel::ui::AnimationAssets
