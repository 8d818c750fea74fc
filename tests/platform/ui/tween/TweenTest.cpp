/*
 * Checks single tweens: easing, delay, loops, kills, callbacks, time scale, failures and lifetime.
 * An update advances a tween by the frame time, eases that into a value, hands it to the setter
 * and then runs the callbacks. Most tests use TweenRig, whose one float is both the source of the
 * start value and the target of the writes, and step its runner by hand. Two tests let an
 * EngineTime or a whole Application supply the time instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineInstaller.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/tween/TweenOwner.h"
#include "platform/ui/tween/TweenRunner.h"

namespace tindrel::ui {
namespace {

// One float property and what happened to it, driven by a runner stepped by hand.
struct TweenRig {
    float value = 0.0f;
    int writes = 0;
    int completions = 0;
    // Declared last and so destroyed first, before the fields that the tweens' lambdas write to.
    TweenRunner runner;

    // The getter is read when the tween starts, not here, so value may still be changed during a
    // delay. The lambdas hold this, so the rig must not be moved while the tween lives.
    std::shared_ptr<ValueTween<float>> MakeTween(float end, float duration) {
        auto tween = runner.To<float>([this] { return value; },
                                      [this](const float& v) {
                                          value = v;
                                          ++writes;
                                      },
                                      end, duration);
        tween->OnComplete([this] { ++completions; });
        return tween;
    }
    // The first frame of a new tween starts it at time 0.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) runner.Update(dt, dt);
    }
};

TEST(TweenTest, ValuesFollowTheEaseAtChosenTimes) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // Each number is 10 times the ease at 0.5, such as 10 * 0.875 = 8.75 for OutCubic. InBack and
    // OutElastic fall outside 0 to 10, so the value must not be clamped to that range.
    const Case cases[] = {{Ease::Unset, 7.5f},    {Ease::Linear, 5.0f},     {Ease::InQuad, 2.5f},
                          {Ease::OutCubic, 8.75f}, {Ease::InBack, -0.876975f}, {Ease::OutElastic, 10.15625f},
                          {Ease::OutBounce, 7.65625f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.ease)));
        TweenRig rig;
        auto tween = rig.MakeTween(10.0f, 2.0f);
        // The Unset row leaves the tween as it was made and so covers the default ease.
        if (c.ease != Ease::Unset) tween->SetEase(c.ease);
        rig.Frames(1, 0.0f);
        EXPECT_FLOAT_EQ(rig.value, 0.0f);
        rig.Frames(2, 0.5f);
        EXPECT_NEAR(rig.value, c.atHalf, 1e-4f);
        rig.Frames(2, 0.5f);
        EXPECT_FLOAT_EQ(rig.value, 10.0f);
        EXPECT_EQ(rig.completions, 1);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(rig.runner.ActiveCount(), 0u);
    }
}

TEST(TweenTest, ADelayHoldsTheTweenAndTheStartIsReadWhenItStarts) {
    TweenRig rig;
    int starts = 0;
    rig.MakeTween(10.0f, 1.0f).get()->SetDelay(1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    rig.Frames(1, 0.5f);
    EXPECT_EQ(rig.writes, 0);
    rig.value = 4.0f;  // changed during the delay: the tween starts from here
    // Uses up the 1 s delay exactly, so the tween starts at its own time 0 and the value stays at
    // the 4 it has just read. Half a second later it is 4 + (10 - 4) * 0.5 = 7.
    rig.Frames(1, 0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(rig.value, 4.0f);
    rig.Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(rig.value, 7.0f);
    rig.Frames(1, 0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(rig.completions, 1);
}

TEST(TweenTest, LoopKindsAtChosenTimes) {
    struct Case {
        std::string name;
        int loops;
        LoopType type;
        std::vector<std::pair<float, float>> timeAndValue;  // after the frame ending at that time
        float last;
    };
    // A backward pass mirrors its time: yoyo at 1.25 s is 0.25 into the second pass, so 10 * 0.75
    // = 7.5. An even count therefore ends at 0 and an odd one at 10. Incremental adds the full 10
    // for each finished pass, so 2.5 s gives 20 + 5.
    const std::vector<Case> cases{
        {"restart", 2, LoopType::Restart, {{0.5f, 5.0f}, {1.25f, 2.5f}, {1.75f, 7.5f}}, 10.0f},
        {"yoyo", 2, LoopType::Yoyo, {{0.5f, 5.0f}, {1.25f, 7.5f}, {1.75f, 2.5f}}, 0.0f},
        {"yoyo odd", 3, LoopType::Yoyo, {{1.25f, 7.5f}, {2.25f, 2.5f}}, 10.0f},
        {"incremental", 3, LoopType::Incremental, {{0.5f, 5.0f}, {1.25f, 12.5f}, {2.5f, 25.0f}}, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRig rig;
        rig.MakeTween(10.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        rig.Frames(1, 0.0f);
        float now = 0.0f;
        for (const auto& [time, expected] : c.timeAndValue) {
            // Steps by the difference, so the frame ends on the listed time. A pass that ends
            // inside such a frame must not count as a completion.
            rig.Frames(1, time - now);
            now = time;
            EXPECT_NEAR(rig.value, expected, 1e-4f) << "at " << time;
            EXPECT_EQ(rig.completions, 0);
        }
        // Runs far past the last pass; the value has to stop at that pass's end.
        rig.Frames(1, 10.0f);
        EXPECT_NEAR(rig.value, c.last, 1e-4f);
        EXPECT_EQ(rig.completions, 1);
    }
}

TEST(TweenTest, AnEndlessYoyoNeverCompletes) {
    TweenRig rig;
    auto tween = rig.MakeTween(10.0f, 1.5f);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    rig.Frames(1, 0.0f);
    rig.Frames(11, 0.75f);  // 8.25 s: the sixth pass (backwards) half done
    // 8.25 / 1.5 is 5.5, so five passes are done and the sixth, from 10 down to 0, is at 5.
    EXPECT_NEAR(rig.value, 5.0f, 1e-4f);
    rig.Frames(1, 0.75f);  // back at the start of the seventh
    EXPECT_NEAR(rig.value, 0.0f, 1e-4f);
    rig.Frames(100, 0.5f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(rig.completions, 0);
}

TEST(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEndOnce) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "plain");
        TweenRig rig;
        auto tween = rig.MakeTween(10.0f, 1.0f);
        tween->SetEase(Ease::Linear);
        rig.Frames(1, 0.0f);
        rig.Frames(1, 0.25f);
        tween->Kill(complete);
        tween->Kill(complete);
        // After a plain kill even a completing one must do nothing: value stays at 2.5 and no
        // completion is counted.
        tween->Kill(true);
        rig.Frames(3, 0.5f);
        EXPECT_FLOAT_EQ(rig.value, complete ? 10.0f : 2.5f);
        EXPECT_EQ(rig.completions, complete ? 1 : 0);
        EXPECT_FALSE(tween->IsActive());
        tween->SetEase(Ease::InQuad).OnComplete([&] { ++rig.completions; });  // harmless on a dead tween
        EXPECT_EQ(rig.runner.ActiveCount(), 0u);
    }
}

TEST(TweenTest, KillingAnEndlessTweenCompletingShowsTheEndOfAPass) {
    TweenRig rig;
    auto tween = rig.MakeTween(10.0f, 1.0f);
    tween->SetLoops(-1, LoopType::Restart);
    rig.Frames(2, 0.3f);
    // An endless tween has no last pass to jump to, so a completing kill goes from 0.6 s to the
    // end of a pass and still reports completion.
    tween->Kill(true);
    EXPECT_FLOAT_EQ(rig.value, 10.0f);
    EXPECT_EQ(rig.completions, 1);
}

TEST(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    TweenRig rig;
    std::shared_ptr<ValueTween<float>> tween = rig.MakeTween(10.0f, 1.0f);
    // Captures tween by reference, since a copy would make the tween own itself through its
    // callback.
    tween->SetEase(Ease::Linear).OnUpdate([&] {
        if (rig.value > 4.0f) tween->Kill();
    });
    rig.Frames(1, 0.0f);
    rig.Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(rig.value, 5.0f);
    EXPECT_EQ(rig.completions, 0);
    // Empties the pointer the callback uses: if the callback still ran after the kill, the next
    // frame would call Kill through null.
    tween.reset();
    rig.Frames(1, 0.25f);
}

TEST(TweenTest, ATweenMadeDuringAnUpdateFirstMovesInTheNext) {
    TweenRig rig;
    float other = 0.0f;
    rig.runner.Value(0.0f, 1.0f, 0.5f, [&](const float&) {})->OnComplete([&] {
        // Made while the runner is inside Update. Had that frame stepped it as well, other would
        // read 4 one frame too early.
        rig.runner.Value(0.0f, 8.0f, 1.0f, [&](const float& v) { other = v; })->SetEase(Ease::Linear);
    });
    rig.Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    rig.Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(other, 4.0f);
}

TEST(TweenTest, PlainValueTweensHandTheValueOnAndTimeScaleSpeedsThemUp) {
    TweenRunner runner;
    std::vector<float> seen;
    runner.Value(2.0f, 4.0f, 1.0f, [&](const float& v) { seen.push_back(v); })
        ->SetEase(Ease::Linear)
        .SetTimeScale(4.0f);
    runner.Update(0.0f, 0.0f);
    runner.Update(0.125f, 0.125f);
    runner.Update(0.125f, 0.125f);
    // The setter runs once per update, the starting frame included. Each 0.125 s at scale 4 is 0.5
    // s of tween time, giving 2, 3 and 4, all exact in binary, so the floats can be compared for
    // equality.
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 3.0f, 4.0f}));
}

TEST(TweenTest, UnscaledTweensRunWhileGameTimeStands) {
    auto time = std::make_shared<engine::EngineTime>();
    TweenRunner runner(time);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    runner.Value(0.0f, 1.0f, 1.0f, [&](const float& v) { scaled = v; })->SetEase(Ease::Linear);
    runner.Value(0.0f, 1.0f, 1.0f, [&](const float& v) { unscaled = v; })->SetEase(Ease::Linear).SetUnscaledTime();
    time->SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) {
        // Has to come before Tick, which takes its step from this EngineTime. At scale 0 the game
        // step is 0, while 3 * 0.25 s still reach the unscaled tween.
        time->BeginFrame(0.25f);
        runner.Tick();
    }
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST(TweenTest, TheRunnerBoundInTheProjectMovesTweensEveryFrame) {
    struct MotionInstaller final : di::Installer {
        void InstallBindings(di::Container& container) override { container.Bind<TweenRunner>().AsSingle(); }
    };
    engine::Application app;
    app.Project().Add<engine::EngineInstaller>(app);
    app.Project().Add<MotionInstaller>();
    app.Project().Run();
    float value = 0.0f;
    // The test never steps the runner itself, so the instance resolved here has to be the one that
    // app.Step drives.
    app.Project().Container().Resolve<TweenRunner>()->Value(0.0f, 1.0f, 0.2f, [&](const float& v) { value = v; })
        ->SetEase(Ease::Linear);
    app.Step(0.1f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    app.Step(0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    struct Box {
        float alpha = 1.0f;
        int writes = 0;
    };
    TweenRunner runner;
    auto box = std::make_shared<Box>();
    // Does not own the Box, so it may be read only before box.reset() below.
    Box* seen = box.get();
    int completions = 0;
    auto tween = runner.To<Box, float>(
        box, [](Box& b) { return b.alpha; },
        [](Box& b, const float& v) {
            b.alpha = v;
            ++b.writes;
        },
        0.0f, 1.0f);
    tween->OnComplete([&] { ++completions; });
    runner.Update(0.0f, 0.0f);
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(seen->writes, 2);
    box.reset();
    runner.Update(0.5f, 0.5f);
    runner.Update(0.5f, 0.5f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
    // With the target gone there is no end value to write, and no completion may be reported
    // either.
    tween->Kill(true);
    EXPECT_EQ(completions, 0);
}

TEST(TweenTest, AnOwnerKillsItsTweensWhenItGoes) {
    TweenRig rig;
    auto alsoAnimated = 0.0f;
    std::shared_ptr<Tween> survivor;
    {
        TweenOwner owner;
        owner.Add(rig.MakeTween(10.0f, 1.0f))->SetEase(Ease::Linear);
        owner.Add(rig.runner.Value(0.0f, 1.0f, 1.0f, [&](const float& v) { alsoAnimated = v; }));
        survivor = rig.runner.Value(0.0f, 1.0f, 1.0f, [](const float&) {});
        rig.Frames(1, 0.0f);
        rig.Frames(1, 0.5f);
        EXPECT_EQ(owner.Count(), 2u);
    }
    // Taken after the owner is gone, so a later write to either float would show as a difference.
    const float value = rig.value;
    const float other = alsoAnimated;
    rig.Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(rig.value, value);
    EXPECT_FLOAT_EQ(alsoAnimated, other);
    EXPECT_EQ(rig.completions, 0);
    EXPECT_FALSE(survivor->IsActive());  // completed on its own, not killed by the owner
    EXPECT_TRUE(survivor->IsComplete());
}

TEST(TweenTest, AFailingTweenIsLoggedAndKilledWhileTheOthersGoOn) {
    core::LogCapture log;
    TweenRunner runner;
    float other = 0.0f;
    // Throws as early as the zero-length first frame, which already writes the start value. The
    // runner has to catch it per tween, or the exception would leave Update and end the test.
    runner.Value(0.0f, 1.0f, 1.0f, [](const float&) { throw std::runtime_error("setter broke"); });
    runner.Value(0.0f, 1.0f, 1.0f, [&](const float& v) { other = v; })->SetEase(Ease::Linear);
    runner.Update(0.0f, 0.0f);
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_TRUE(log.Contains("[TweenRunner] A tween failed and was killed: setter broke"));
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

}  // namespace
}  // namespace tindrel::ui
