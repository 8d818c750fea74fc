/*
 * Plays queued lootbox steps one after another and checks when a run goes on, waits or ends. Steps
 * are added first, then PlayAnimations starts them. A finished Close step gives way to the next by
 * itself, while a finished Open step stays until SkipStep, which stands for a tap; during a step
 * the same call hurries it. Most tests finish scripted steps by hand and compare a log of calls,
 * and the last one lets a real animator's clock finish them.
 */
#include "ui/gameplay/lootbox/AnimationSequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/screens/ViewBinder.h"
#include "ui/framework/lootbox/LootboxOpenAnimations.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/lootbox/ACompletableAnimationProcessor.h"
#include "ui/gameplay/lootbox/AnimationProcess.h"

namespace tindrel {
namespace {

// A step that completes when the test says so, writing what the run asks of it.
class ScriptedStep final : public AAnimationProcess {
public:
    // The log is a reference to the fixture's vector. All steps write to that one list, so it also
    // shows the order between steps.
    ScriptedStep(std::string name, EAnimationState state, std::vector<std::string>& lines)
        : AAnimationProcess(state), _name(std::move(name)), _lines(lines) {}
    void Play() override {
        AAnimationProcess::Play();
        _lines.push_back("play " + _name);
    }
    void Skip() override {
        AAnimationProcess::Skip();
        _lines.push_back("skip " + _name);
    }
    void Close() override {
        AAnimationProcess::Close();
        _lines.push_back("close " + _name);
    }
    // Opens Complete to the test, which thereby decides the moment the step ends.
    void Finish() { Complete(); }

private:
    std::string _name;
    std::vector<std::string>& _lines;
};

struct Sequence : ::testing::Test {
    std::shared_ptr<ScriptedStep> Add(const std::string& name, EAnimationState state) {
        auto step = std::make_shared<ScriptedStep>(name, state, lines);
        sequence.AddAnimation(step);
        return step;
    }
    void Start() {
        run = sequence.PlayAnimations([this] {
            ++ends;
            lines.push_back("end");
        });
    }

    AnimationSequence sequence;
    std::vector<std::string> lines;
    int ends = 0;
    rx::Disposable run;
};

TEST_F(Sequence, CloseStepsRunToTheEndWithoutATap) {
    auto a = Add("a", EAnimationState::Close);
    auto b = Add("b", EAnimationState::Close);
    Start();
    a->Finish();
    b->Finish();
    // Step a is closed before b plays, so two steps do not overlap, and the end is told after the
    // last close.
    EXPECT_EQ(lines, (std::vector<std::string>{"play a", "close a", "play b", "close b", "end"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sequence.Pending(), 0u);
}

TEST_F(Sequence, AnOpenStepWaitsForATapAndATapWhilePlayingSkipsItOnce) {
    auto open = Add("open", EAnimationState::Open);
    auto next = Add("next", EAnimationState::Close);
    Start();
    sequence.SkipStep();
    sequence.SkipStep();  // already skipping
    open->Finish();
    // No close and no second skip in the log: the extra tap did nothing, and the finished step
    // still waits.
    EXPECT_EQ(lines, (std::vector<std::string>{"play open", "skip open"}));
    EXPECT_TRUE(open->IsCompleted());
    // Finishing clears the skipping mark, so the next tap means moving on and is not taken for a
    // repeated skip.
    EXPECT_FALSE(open->IsSkipping());

    sequence.SkipStep();
    EXPECT_EQ(lines.back(), "play next");
    sequence.SkipStep();  // the next one plays: a tap hurries it
    EXPECT_EQ(lines.back(), "skip next");
    next->Finish();
    EXPECT_EQ(ends, 1);

    // After the end a tap finds no step.
    sequence.SkipStep();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lines.back(), "end");
}

TEST_F(Sequence, ACompletedCloseStepIgnoresTapsAndAnEmptyRunEndsAtOnce) {
    // No step was added, so the callback has already run by the time PlayAnimations returns.
    Start();
    EXPECT_EQ(ends, 1);
    sequence.SkipStep();
    EXPECT_EQ(ends, 1);
}

TEST_F(Sequence, ANewRunAfterTheEndStartsFromItsOwnStepsAndDisposingDetachesTheCallback) {
    auto first = Add("first", EAnimationState::Close);
    Start();
    first->Finish();
    ASSERT_EQ(ends, 1);
    // Without this the first callback could hear the second run's end as well and raise ends to 2.
    run.Dispose();

    auto second = Add("second", EAnimationState::Close);
    // Only the new step counts; the one that finished has left the queue.
    EXPECT_EQ(sequence.Pending(), 1u);
    int secondEnds = 0;
    auto secondRun = sequence.PlayAnimations([&] { ++secondEnds; });
    second->Finish();
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(ends, 1) << "the first run's callback was detached";
}

// An animator-driven step: it ends when the animator leaves its state.
class DropStep final : public ACompletableAnimationProcessor<DropLootboxAnimationState> {
public:
    explicit DropStep(std::shared_ptr<ui::Animator> animator)
        : ACompletableAnimationProcessor(EAnimationState::Open, std::move(animator)) {}
    void Play() override {
        ACompletableAnimationProcessor::Play();
        // Comes after the base call, so the step is under way before the animator enters the state
        // whose end completes it.
        Animator().Play(DropLootboxAnimationState::State);
    }
};

TEST(AnimatorStep, ATapPlaysItFourTimesAsFastAndItsEndPutsTheSpeedBack) {
    // The opening's own animator, as its screen file gives it.
    UiStage stage(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    auto root = stage.Screens().Instantiate("AnimationLootboxOpen", stage.AddCanvas("Canvas", 0).get());
    auto animator = ui::ViewBinder(*root, "Test").Get<ui::AnimatorComponent>("").Handle();
    AnimationSequence sequence;
    // Both steps drive the same animator, so a speed left at 4 by the first would also rush the
    // second.
    auto drop = std::make_shared<DropStep>(animator);
    auto again = std::make_shared<DropStep>(animator);
    sequence.AddAnimation(drop);
    sequence.AddAnimation(again);
    int ends = 0;
    auto run = sequence.PlayAnimations([&] { ++ends; });
    ASSERT_TRUE(animator->IsInState("LootboxDrop"));

    sequence.SkipStep();
    EXPECT_FLOAT_EQ(animator->Speed(), 4.0f);
    // The drop clip is 0.6 s: at four times the speed it has ended after 0.16 s.
    animator->Update(0.16f);
    EXPECT_TRUE(drop->IsCompleted());
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    EXPECT_FALSE(again->IsPlaying()) << "an Open step waits for the tap";

    sequence.SkipStep();
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    // At normal speed 0.5 s is short of the 0.6 s clip, and 0.11 s more takes it past the end. At
    // four times the speed it would have ended within the first update.
    animator->Update(0.5f);
    EXPECT_FALSE(again->IsCompleted());
    animator->Update(0.11f);
    EXPECT_TRUE(again->IsCompleted());
    // The last step is an Open one too, so the run ends with this tap and not with the clip.
    sequence.SkipStep();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tindrel
