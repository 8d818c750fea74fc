/*
 * Checks a sequence that runs its steps in the order added and passes each the same value. Steps
 * write to a shared log, so the log shows which steps ran, in what order and with which value.
 * Steps may also throw, or try to add to the sequence during a run, which must be refused without
 * changing the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/conditions/Sequence.h"
#include "platform/core/Exceptions.h"

namespace tindrel {
namespace {

// A step that writes its name and the value into a shared log, then runs an
// optional action (to fail, or to touch the sequence while it runs).
class LoggingStep : public ISequence<int> {
public:
    LoggingStep(std::vector<std::string>& log, std::string name, std::function<void()> action = nullptr)
        : _log(log), _name(std::move(name)), _action(std::move(action)) {}

    void Invoke(const int& value) override {
        // Written before the action runs, so a step that throws still leaves its entry.
        _log.push_back(_name + ":" + std::to_string(value));
        // The action is optional, and calling an empty std::function would throw.
        if (_action) _action();
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
    std::function<void()> _action;
};

class SequenceTest : public ::testing::Test {
protected:
    std::shared_ptr<ISequence<int>> Step(const std::string& name, std::function<void()> action = nullptr) {
        return std::make_shared<LoggingStep>(log, name, std::move(action));
    }

    // Declared before the sequence and so destroyed after it, since the steps hold a reference to
    // the log.
    std::vector<std::string> log;
    Sequence<int> sequence;
};

TEST_F(SequenceTest, RunsEveryStepInTheOrderAddedAndCallsChain) {
    Sequence<int>& same = sequence.Add(Step("a")).AddRange(std::vector{Step("b"), Step("c")}).Add(Step("d"));
    // Compares addresses: each call must return the sequence itself and not a copy, or chained
    // steps would be lost.
    EXPECT_EQ(&same, &sequence);

    sequence.Invoke(7);
    sequence.Invoke(8);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "c:7", "d:7", "a:8", "b:8", "c:8", "d:8"}));
}

TEST_F(SequenceTest, AFailingStepStopsTheRunAndReachesTheCaller) {
    sequence.Add(Step("a")).Add(Step("b", [] { throw std::runtime_error("step failed"); })).Add(Step("c"));

    // Step b logs and then throws, so c never runs and has no entry.
    EXPECT_THROW(sequence.Invoke(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));

    // The failed run leaves the sequence usable.
    log.clear();
    EXPECT_THROW(sequence.Invoke(2), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(SequenceTest, AddingWhileRunningFailsWithCollectionModifiedAndLeavesTheStepsAsTheyWere) {
    // Both ways of adding are tried, as each has to refuse for itself.
    const std::function<void(Sequence<int>&)> adds[] = {
        [this](Sequence<int>& s) { s.Add(Step("late")); },
        [this](Sequence<int>& s) {
            s.AddRange(std::vector{Step("late1"), Step("late2")});
        },
    };
    for (const auto& add : adds) {
        Sequence<int> running;
        log.clear();
        // Captured by reference, so the same step can misbehave in the first run and behave in
        // later ones.
        bool addDuringRun = true;
        running.Add(Step("a", [&] {
            if (addDuringRun) add(running);
        }));
        running.Add(Step("b"));

        // The step does not catch the exception, so it ends the run at a, before b.
        EXPECT_THROW(running.Invoke(1), core::CollectionModifiedException);
        EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));

        // The refused steps never joined; once the run is over the list can grow again.
        addDuringRun = false;
        log.clear();
        running.Invoke(2);
        // Succeeds only if the failed run also cleared its running state; otherwise this call
        // would be refused too.
        running.Add(Step("c"));
        running.Invoke(3);
        EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "a:3", "b:3", "c:3"}));
    }
}

TEST_F(SequenceTest, AStepCaughtAddingDoesNotChangeTheRunningList) {
    // Caught inside the step, so the run goes on to b. The second run is refused in the same way,
    // and "late" appears in neither.
    sequence.Add(Step("a", [this] { EXPECT_THROW(sequence.Add(Step("late")), core::CollectionModifiedException); }));
    sequence.Add(Step("b"));

    sequence.Invoke(1);
    sequence.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
}

}  // namespace
}  // namespace tindrel
