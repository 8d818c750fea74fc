/*
 * Steps particle effects by fixed amounts and checks how many particles live, where they are and
 * whether the effect plays, is paused or has stopped. Burst() gives a short effect that ends by
 * itself, Stream() one that goes on until it is stopped. Time passes only through Update, and a
 * paused effect ignores it. The last test leaves the stepping to an AnimationRunner, which does
 * not keep the things it steps alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/ui/anim/AnimationRunner.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/ParticleSystem.h"

namespace tindrel::ui {
namespace {

// A one-shot burst of 5 that lives 0.5 s, in an effect of 1 s.
ParticleSettings Burst() {
    ParticleSettings settings;
    settings.Duration = 1.0f;
    settings.Looping = false;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, 5}};
    // Half the effect's duration, which leaves a stretch where no particle lives but the effect
    // still plays.
    settings.StartLifetime = 0.5f;
    settings.StartSpeed = 100.0f;
    // A fixed seed makes the directions repeatable, which the rewind test relies on.
    settings.Seed = 7;
    return settings;
}

// A steady stream of 10 a second, looping.
ParticleSettings Stream() {
    ParticleSettings settings;
    settings.RateOverTime = 10.0f;
    settings.StartLifetime = 2.0f;
    // At 10 a second for 2 s each, about 20 would be alive at once, so the cap of 8 is what limits
    // a long run.
    settings.MaxParticles = 8;
    return settings;
}

TEST(ParticleSystemTest, AOneShotBurstEmitsFadesAndStopsByItself) {
    ParticleSystem effect(Burst());
    effect.Play();
    effect.Update(0.02f);  // emitted at the end of this first step
    // The particles are 0.1 s old after this, not 0.12 s, since the first step ended with their
    // birth.
    effect.Update(0.1f);
    ASSERT_EQ(effect.Particles().size(), 5u);
    const auto& first = effect.Particles()[0];
    // Each particle flies its own way, so the distance from the origin is measured instead of a
    // coordinate.
    EXPECT_NEAR(std::hypot(first.X, first.Y), 10.0f, 1e-3f);  // 0.1 s at 100 units a second
    EXPECT_NEAR(first.Color[3], 0.8f, 1e-4f);                  // a fifth of its life gone
    // At 0.6 s of age the burst has outlived its 0.5 s, while the effect's own time is 0.62 s of 1
    // s. The next step takes it past the end.
    effect.Update(0.5f);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_TRUE(effect.IsPlaying());  // the cycle is not over yet
    effect.Update(0.5f);
    EXPECT_TRUE(effect.IsStopped());
}

TEST(ParticleSystemTest, StopLetsTheLivingPlayOutOrClearsThem) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        ParticleSystem effect(Stream());
        effect.Play();
        effect.Update(0.5f);
        EXPECT_EQ(effect.Particles().size(), 5u);
        effect.Stop(true, clear);
        EXPECT_FALSE(effect.IsEmitting());
        EXPECT_EQ(effect.Particles().size(), clear ? 0u : 5u);
        // No new particles come, and the oldest is at most 1 s into its 2 s life, so the count
        // holds.
        effect.Update(0.5f);
        EXPECT_EQ(effect.Particles().size(), clear ? 0u : 5u);
        effect.Update(2.0f);
        EXPECT_TRUE(effect.IsStopped());
    }
}

TEST(ParticleSystemTest, EmissionOffPauseAndTheParticleCap) {
    ParticleSystem effect(Stream());
    effect.Play();
    effect.SetEmissionEnabled(false);
    effect.Update(0.5f);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_TRUE(effect.IsPlaying());
    effect.SetEmissionEnabled(true);
    // Time spent with emission off is not made up for: 0.3 s gives 3 particles, where a backlog
    // would have given 8.
    effect.Update(0.3f);
    EXPECT_EQ(effect.Particles().size(), 3u);
    effect.Pause();
    effect.Update(1.0f);
    EXPECT_EQ(effect.Particles().size(), 3u);
    effect.Play();
    // Ten more on top of the 3 would make 13; the cap keeps 8.
    effect.Update(1.0f);
    EXPECT_EQ(effect.Particles().size(), 8u);
}

TEST(ParticleSystemTest, SimulateAndPlayRewindsTheEffectAndItsChildrenToTheStart) {
    auto parent = std::make_shared<ParticleSystem>(Burst());
    auto child = std::make_shared<ParticleSystem>(Stream());
    parent->AddChild(child);
    parent->Play();
    parent->Update(0.3f);
    // The child is stepped on its own, so that its time has left zero and the rewind below has
    // something to undo.
    child->Update(0.3f);
    // A copy, because the rewind empties the effect's own list.
    const std::vector<Particle> firstRun(parent->Particles().begin(), parent->Particles().end());

    parent->Simulate(0.0f, true, true);
    EXPECT_TRUE(parent->IsPaused());
    EXPECT_TRUE(child->IsPaused());
    EXPECT_TRUE(parent->Particles().empty());
    EXPECT_FLOAT_EQ(child->Time(), 0.0f);
    parent->Play();
    parent->Update(0.3f);
    ASSERT_EQ(parent->Particles().size(), firstRun.size());
    for (size_t i = 0; i < firstRun.size(); ++i) {
        EXPECT_FLOAT_EQ(parent->Particles()[i].X, firstRun[i].X);  // the same seed draws the same effect
        EXPECT_FLOAT_EQ(parent->Particles()[i].Y, firstRun[i].Y);
    }
    EXPECT_TRUE(child->IsPlaying());

    parent->Simulate(0.3f);  // fast-forwarded, then held
    EXPECT_EQ(parent->Particles().size(), 5u);
    // Longer than the particles' 0.5 s life, so finding all 5 shows that Simulate left the effect
    // paused.
    parent->Update(1.0f);
    EXPECT_EQ(parent->Particles().size(), 5u);
}

TEST(ParticleSystemTest, TheRunnerPlaysWhatIsAliveAndDropsWhatIsGone) {
    AnimationRunner runner;
    auto effect = std::make_shared<ParticleSystem>(Stream());
    auto controller = std::make_shared<AnimatorController>();
    controller->Clips = {{"Pop", 0.5f, false}};
    controller->States = {{"Pop", "Pop", 1.0f}};
    auto animator = std::make_shared<Animator>(controller);
    runner.Add(effect);
    runner.Add(animator);
    effect->Play();
    // The animator is half-way through its 0.5 s clip. The stream is owed 2.5 particles and emits
    // 2; the half is carried over, which makes 5 after the second step.
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_EQ(effect->Particles().size(), 2u);
    // Drops the last owner. The runner notices in its next Update and forgets the entry, which
    // brings its count from 2 to 1.
    animator.reset();
    runner.Update(0.25f);
    EXPECT_EQ(runner.Count(), 1u);
    EXPECT_EQ(effect->Particles().size(), 5u);
}

}  // namespace
}  // namespace tindrel::ui
