/*
 * Runs lists of loading steps through the processor and checks order, progress, names, failure,
 * retry and requests made ahead. Fake steps keep the callbacks they are given, so a test decides
 * when a step completes or fails and can do so twice. The processor starts a step only when the
 * one before it has completed, stops at a failure until RetryFailed, and ends in the Drained
 * state. Steps that wait for frames are tested directly on a scheduler, which the test moves on
 * one update at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/rx/Scheduler.h"
#include "startup/loading/LoadingProcessor.h"
#include "startup/loading/SetActiveSceneProcess.h"
#include "startup/loading/WaitingFrameProcess.h"
#include "startup/loading/WaitingLoadProcess.h"
#include "startup/loading/WorkAheadProcess.h"

namespace tindrel::testing {
namespace {

// A step that completes when the test says so, as often as the test says.
class ManualStep final : public IProcess, public IProgressable, public IProcessName, public IFallibleProcess {
public:
    // By default a step stands at 0, has no name key and waits for the test. With atOnce it
    // completes inside its own Do.
    explicit ManualStep(float progress = 0.0f, std::optional<std::string> name = std::nullopt, bool atOnce = false)
        : Value(progress), Name(std::move(name)), AtOnce(atOnce) {}

    // The callback is stored before AtOnce is looked at, since completing goes through the member.
    // A retry calls Do again and replaces the callback with the one for the new run.
    void Do(std::function<void()> onComplete) override {
        ++Started;
        Complete = std::move(onComplete);
        if (AtOnce) Complete();
    }
    float Progress() const override { return Value; }
    std::optional<std::string> ProcessName() const override { return Name; }
    void SetFailureHandler(std::function<void(const std::string&)> onFailure) override { Fail = std::move(onFailure); }

    // Set by the test and not changed by Do or Complete, so when a finished step counts as full,
    // that comes from the processor.
    float Value;
    std::optional<std::string> Name;
    bool AtOnce;
    int Started = 0;
    std::function<void()> Complete;
    // Empty until the processor hands over its handler; calling it before that throws
    // std::bad_function_call.
    std::function<void(const std::string&)> Fail;
};

TEST(LoadingProcessorTest, ProgressIsTheMeanOfTheProgressableSteps) {
    auto processor = std::make_shared<LoadingProcessor>();
    // An empty list reports 0 and does not divide by its zero steps.
    EXPECT_EQ(processor->Progress(), 0.0f);

    // The steps in this test are added but never run, so null is enough for the objects they would
    // work with.
    processor->AddProcess(std::make_shared<SetActiveSceneProcess>(nullptr, "Game"));
    EXPECT_EQ(processor->Progress(), 1.0f) << "the scene activation reports 1 before it runs";

    processor->AddProcess(std::make_shared<ManualStep>(0.5f));
    processor->AddProcess(std::make_shared<WaitingFrameProcess>(nullptr, 1));  // not progressable
    // The mean of 1 and 0.5 over two steps. Counting the frame step as a third with 0 would give
    // 0.5.
    EXPECT_FLOAT_EQ(processor->Progress(), 0.75f);
}

// The steps report their place on the whole load, so a finished one counts as
// full: the last of them ends the bar at 1, not at the mean of their places.
TEST(LoadingProcessorTest, AFinishedStepCountsAsFullSoTheBarEndsFull) {
    auto processor = std::make_shared<LoadingProcessor>();
    auto first = std::make_shared<ManualStep>(0.2f);
    auto second = std::make_shared<ManualStep>(0.4f);
    processor->AddProcess(first).AddProcess(second).AddProcess(std::make_shared<ManualStep>());
    processor->DoProcess();
    // No step has finished, so each counts with its own value: 0.6 / 3 = 0.2.
    EXPECT_FLOAT_EQ(processor->Progress(), (0.2f + 0.4f + 0.0f) / 3);
    first->Complete();
    // The first now counts as 1 in place of its 0.2: 1.4 / 3, about 0.47.
    EXPECT_FLOAT_EQ(processor->Progress(), (1.0f + 0.4f + 0.0f) / 3);
    second->Complete();
    // The third step has started but stands at 0, so the bar is at two thirds.
    EXPECT_FLOAT_EQ(processor->Progress(), 2.0f / 3);
}

// The name key is optional and comes from the step, while the class name is found for any step
// that has started. Both are empty before the first start.
TEST(LoadingProcessorTest, NamesBeforeDuringAndAfterTheSteps) {
    auto processor = std::make_shared<LoadingProcessor>();
    auto named = std::make_shared<ManualStep>(0.0f, "Loading.Process.Named");
    auto unnamed = std::make_shared<ManualStep>();
    processor->AddProcess(named).AddProcess(unnamed);

    EXPECT_EQ(processor->CurrentProcessName(), std::nullopt);
    EXPECT_EQ(processor->CurrentProcessClassName(), "");

    processor->DoProcess();
    EXPECT_EQ(processor->CurrentProcessName(), "Loading.Process.Named");
    EXPECT_EQ(processor->CurrentProcessClassName(), "ManualStep");

    named->Complete();
    unnamed->Complete();
    EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Drained);
    EXPECT_EQ(processor->CurrentProcessName(), std::nullopt) << "the last step had no key";
    // A drained list still describes its last step, so the class name stays although nothing runs
    // any more.
    EXPECT_EQ(processor->CurrentProcessClassName(), "ManualStep");
}

// Each step calls its completion before its Do has returned, so the processor is told to go on
// while it is still starting a step. It must neither lose such a completion nor start a step
// twice, and DoProcess returns with the list drained.
TEST(LoadingProcessorTest, StepsThatCompleteInsideDoRunToTheEndInOneCall) {
    core::LogCapture log;
    auto processor = std::make_shared<LoadingProcessor>();
    std::vector<std::shared_ptr<ManualStep>> steps;
    for (int i = 0; i < 19; ++i) {
        steps.push_back(std::make_shared<ManualStep>(0.0f, std::nullopt, true));
        processor->AddProcess(steps.back());
    }
    processor->DoProcess();

    EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Drained);
    for (const auto& step : steps) EXPECT_EQ(step->Started, 1);
    EXPECT_TRUE(log.Contains("[LoadingProcessor] Do process: ManualStep"));
}

TEST(LoadingProcessorTest, ASecondCompletionOfAStepIsIgnored) {
    auto processor = std::make_shared<LoadingProcessor>();
    auto first = std::make_shared<ManualStep>();
    auto second = std::make_shared<ManualStep>();
    auto third = std::make_shared<ManualStep>();
    processor->AddProcess(first).AddProcess(second).AddProcess(third);
    processor->DoProcess();

    // A copy of the callback from the first step's run, so both calls below surely use the same
    // one.
    auto firstCompletion = first->Complete;
    firstCompletion();
    // By now the second step is running. If this call were taken for its completion, the third
    // step would start too early.
    firstCompletion();

    EXPECT_EQ(second->Started, 1);
    EXPECT_EQ(third->Started, 0) << "a repeated completion must not start a step while another runs";
    EXPECT_TRUE(processor->IsRunning());
}

TEST(LoadingProcessorTest, AFailedStepStopsTheListUntilItIsRetried) {
    auto processor = std::make_shared<LoadingProcessor>();
    auto failing = std::make_shared<ManualStep>();
    auto next = std::make_shared<ManualStep>();
    processor->AddProcess(failing).AddProcess(next);
    std::vector<std::string> failures;
    // Joins class name and reason into one line, so a single comparison checks both and the number
    // of failures.
    auto subscription = processor->Failed().Subscribe(
        [&](const LoadingFailure& failure) { failures.push_back(failure.ProcessClassName + ": " + failure.Reason); });

    // Returns false and starts nothing, because the list is not in the Failed state.
    EXPECT_FALSE(processor->RetryFailed()) << "nothing has failed yet";
    processor->DoProcess();
    failing->Fail("no answer");

    EXPECT_EQ(failures, std::vector<std::string>{"ManualStep: no answer"});
    EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Failed);
    EXPECT_FALSE(processor->IsRunning());
    EXPECT_EQ(next->Started, 0);

    // The retry goes back to the failed step and not to the one after it. It calls Do again, so
    // the Complete used below belongs to the second run.
    EXPECT_TRUE(processor->RetryFailed());
    EXPECT_EQ(failing->Started, 2) << "a retry runs the step again";
    failing->Complete();
    EXPECT_EQ(next->Started, 1);
}

// Starting without steps throws; it does not count as a list that has drained at once.
TEST(LoadingProcessorTest, DoProcessOnAnEmptyQueueIsRefused) {
    auto processor = std::make_shared<LoadingProcessor>();
    EXPECT_ANY_THROW(processor->DoProcess());
}

TEST(LoadingProcessorTest, FrameStepsCompleteInALaterFrame) {
    auto scheduler = std::make_shared<rx::Scheduler>();
    int completed = 0;
    WaitingFrameProcess frame(scheduler, 1);
    frame.Do([&] { ++completed; });
    EXPECT_EQ(completed, 0) << "not in the frame in which Do ran";
    // One update is one frame to the scheduler; the step waits for a single frame, so this
    // completes it.
    scheduler->Update(0.016f, 0.016f);
    EXPECT_EQ(completed, 1);

    WaitingLoadProcess wait(scheduler, "Assets");
    EXPECT_EQ(wait.ProcessName(), "Loading.Process.Assets");
    // Released before it even starts, yet Do does not complete it: the count is still 1 from the
    // step above, and the flag takes effect in the next update.
    wait.Wait = false;
    wait.Do([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    scheduler->Update(0.016f, 0.016f);
    EXPECT_EQ(completed, 2);
    // One more update shows that the wait has ended for good: no second completion, and nothing
    // left pending in the scheduler.
    scheduler->Update(0.016f, 0.016f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(scheduler->PendingCount(), 0u);
}

}  // namespace
}  // namespace tindrel::testing

namespace tindrel::testing {
namespace {

// Records when the processor asks it ahead and when its turn comes; ends when the test says so.
class AheadStep final : public IProcess, public IRequestAheadProcess {
public:
    // With ahead false the step stays silent when asked ahead, like a step that has nothing to
    // request early. The log is held by reference and shared by the steps, so it shows their order
    // among each other.
    AheadStep(std::string name, bool ahead, bool besideThePrevious, std::vector<std::string>& log)
        : _name(std::move(name)), _ahead(ahead), _beside(besideThePrevious), _log(log) {}
    void Do(std::function<void()> onComplete) override {
        _log.push_back("do " + _name);
        Complete = std::move(onComplete);
    }
    void RequestAhead() override {
        if (_ahead) _log.push_back("ahead " + _name);
    }
    // True moves the early request from the start of the list to the start of the previous step's
    // turn.
    bool RequestsBesideThePrevious() const override { return _beside; }
    std::function<void()> Complete;

private:
    std::string _name;
    bool _ahead;
    bool _beside;
    std::vector<std::string>& _log;
};

TEST(LoadingProcessorAheadTest, RequestsGoAheadWhenTheListStartsOrBesideThePreviousStepAndTurnsKeepTheirOrder) {
    std::vector<std::string> log;
    auto waiting = std::make_shared<AheadStep>("waiting", false, false, log);
    auto independent = std::make_shared<AheadStep>("independent", true, false, log);
    auto beside = std::make_shared<AheadStep>("beside", true, true, log);
    auto processor = std::make_shared<LoadingProcessor>();
    processor->AddProcess(waiting).AddProcess(independent).AddProcess(beside);
    processor->DoProcess();
    // "independent" is asked before the first turn begins. "beside" is not asked yet, because the
    // step before it has not started.
    EXPECT_EQ(log, (std::vector<std::string>{"ahead independent", "do waiting"}));
    waiting->Complete();
    // Completing "waiting" starts "independent", and only after that Do does the request of
    // "beside" go out.
    EXPECT_EQ(log, (std::vector<std::string>{"ahead independent", "do waiting", "do independent", "ahead beside"}));
    EXPECT_EQ(processor->CurrentProcessClassName(), "AheadStep");
    // This starts the turn of "beside", whose Do writes the last log line; the completion after it
    // drains the list.
    independent->Complete();
    beside->Complete();
    EXPECT_EQ(log.back(), "do beside");
    EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Drained);
}

}  // namespace
}  // namespace tindrel::testing

namespace tindrel::testing {
namespace {

// Its work throws on the first start, which the processor makes ahead of the turn.
class ThrowingWorkStep final : public WorkAheadProcess {
public:
    // The second number is the progress the step reports once its work is done, as the test below
    // checks.
    ThrowingWorkStep() : WorkAheadProcess(0.5f, 0.6f, false) {}
    int Starts = 0;

protected:
    // Counts before it throws, so the failed start is included in Starts. On later starts it
    // reports done before it returns.
    void Work(std::function<void()> onDone) override {
        if (++Starts == 1) throw std::runtime_error("the work could not start");
        onDone();
    }
};

// DoProcess first asks the step ahead: Starts becomes 1 and the work throws, but this neither
// leaves DoProcess nor fails the list. The step's turn then calls Work again, Starts becomes 2,
// and the work ends at once, which drains the list in the same call.
TEST(LoadingProcessorAheadTest, WorkThatCannotStartAheadStartsAgainInItsTurn) {
    auto step = std::make_shared<ThrowingWorkStep>();
    auto processor = std::make_shared<LoadingProcessor>();
    processor->AddProcess(step);
    processor->DoProcess();
    EXPECT_EQ(step->Starts, 2);
    EXPECT_FLOAT_EQ(step->Progress(), 0.6f);
    EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Drained);
}

}  // namespace
}  // namespace tindrel::testing
