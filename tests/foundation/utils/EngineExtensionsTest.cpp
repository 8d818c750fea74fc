/*
 * Checks the engine helpers against small fakes that hold or record just the state a helper
 * touches. The helpers accept these fakes in place of engine types, so the names and signatures of
 * the fakes' methods must keep matching what the helpers call. Only the child destruction test
 * runs a real application frame, because it has to see the children both during the frame and
 * after it.
 */
#include "foundation/utils/EngineExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

using namespace tindrel;

namespace {

// The few operations the extensions need, as the UI layer's nodes will offer them.
struct FakeTransform {
    struct Vector {
        float X = 0, Y = 0, Z = 0;
    };
    struct Rotation {
        float X = 0, Y = 0, Z = 0, W = 0;
    };
    // The identity quaternion has W at 1 and the other parts at 0; all zeros would not be a
    // rotation.
    static Rotation IdentityRotation() { return {0, 0, 0, 1}; }

    // The starting values differ from the reset ones, so a field the helper leaves alone shows up
    // in the test.
    Vector LocalPosition{1, 2, 3};
    Rotation LocalRotation{0.5f, 0.5f, 0.5f, 0.5f};
    Vector LocalScale{2, 2, 2};
    std::vector<std::shared_ptr<engine::SceneObject>> Children;

    void SetLocalPosition(Vector v) { LocalPosition = v; }
    void SetLocalRotation(Rotation r) { LocalRotation = r; }
    int ChildCount() const { return static_cast<int>(Children.size()); }
    std::shared_ptr<engine::SceneObject> GetChild(int i) const { return Children.at(static_cast<size_t>(i)); }
};

struct Clip {
    std::string Name;
    float Length = 0;
};
struct FakeAnimator {
    std::vector<Clip> ClipTable;
    const std::vector<Clip>& Clips() const { return ClipTable; }
};

struct FakeParticles {
    std::vector<std::string> Calls;
    void Simulate(float t, bool withChildren, bool restart) {
        // std::to_string prints six decimals, so a time of 0 is recorded as 0.000000.
        Calls.push_back("Simulate " + std::to_string(t) + (withChildren ? " children" : "") + (restart ? " restart" : ""));
    }
    void Play() { Calls.push_back("Play"); }
};

}  // namespace

TEST(EngineExtensions, SetDefaultLocalResetsPositionAndRotationButNotScale) {
    FakeTransform t;
    TransformExtensions::SetDefaultLocal(t);
    EXPECT_EQ(t.LocalPosition.X + t.LocalPosition.Y + t.LocalPosition.Z, 0.0f);
    EXPECT_EQ(t.LocalRotation.W, 1.0f);
    EXPECT_EQ(t.LocalRotation.X, 0.0f);
    EXPECT_EQ(t.LocalScale.X, 2.0f);
}

TEST(EngineExtensions, DestroyAllChildsDestroysEveryChildAtTheEndOfTheFrame) {
    engine::Application app;
    FakeTransform parent;
    for (const char* name : {"a", "b", "c"}) parent.Children.push_back(std::make_shared<engine::SceneObject>(name));

    bool allAliveDuringTheCall = false;
    // Posted input runs inside Step, so the lambda can look at the children after the destroy call
    // but before the frame has ended.
    app.PostInput([&] {
        TransformExtensions::DestroyAllChilds(parent, app);
        // Raised only here, so the test also fails if the lambda never runs.
        allAliveDuringTheCall = true;
        for (auto& child : parent.Children) allAliveDuringTheCall &= !child->IsDestroyed();
    });
    app.Step(0.016f);

    EXPECT_TRUE(allAliveDuringTheCall);
    for (auto& child : parent.Children) EXPECT_TRUE(child->IsDestroyed()) << child->Name();
}

TEST(EngineExtensions, AnimationLengthOfTheFirstClipWithThatName) {
    // Two clips are named Open; getting 0.5 and not 9 shows that the first one wins.
    FakeAnimator animator{{{"Open", 0.5f}, {"Idle", 2.0f}, {"Open", 9.0f}}};
    struct Row {
        const char* Name;
        float Expected;
    };
    // Names match by exact case, and a name without a clip gives a length of 0 instead of an
    // error.
    for (const Row& row : {Row{"Open", 0.5f}, Row{"Idle", 2.0f}, Row{"open", 0.0f}, Row{"", 0.0f}}) {
        EXPECT_EQ(AnimatorExtensions::GetAnimationLength(animator, row.Name), row.Expected) << row.Name;
    }
}

TEST(EngineExtensions, SimulateAndPlayRewindsWithChildrenThenPlays) {
    FakeParticles particles;
    ParticleSystemExtensions::SimulateAndPlay(particles);
    // One list holds both calls, so their order is checked along with the arguments.
    EXPECT_EQ(particles.Calls, (std::vector<std::string>{"Simulate 0.000000 children restart", "Play"}));
}
