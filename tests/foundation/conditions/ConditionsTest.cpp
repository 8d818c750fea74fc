/*
 * Checks conditions that combine others, either from a list or as a pair. Scripted conditions
 * answer yes or no or throw, and record what they were asked, so the tests see the result as well
 * as which conditions were consulted. Throwing is the main tool: a condition placed after the
 * deciding one fails the test if it is ever reached. The list tests also show that the caller's
 * list is read at each call and not copied.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/conditions/AllOfCondition.h"
#include "foundation/conditions/AndCondition.h"
#include "foundation/conditions/AnyOfCondition.h"
#include "foundation/conditions/NonOfCondition.h"
#include "foundation/conditions/OrCondition.h"

namespace tindrel {
namespace {

// Answers as scripted, records the values it was asked with, and fails when
// scripted to, so a condition asked after the result was decided shows up.
class ScriptedCondition : public ICondition<int> {
public:
    enum class Answer { Yes, No, Fail };
    explicit ScriptedCondition(Answer answer) : _answer(answer) {}

    // Records the value before it may throw, so a failing condition still shows that it was asked.
    bool Satisfied(const int& value) override {
        Asked.push_back(value);
        if (_answer == Answer::Fail) throw std::runtime_error("asked");
        return _answer == Answer::Yes;
    }

    std::vector<int> Asked;

private:
    Answer _answer;
};

using Answer = ScriptedCondition::Answer;
using Conditions = std::vector<std::shared_ptr<ICondition<int>>>;

enum class Kind { AllOf, AnyOf, NonOf };

struct ListCase {
    Kind kind;
    std::vector<Answer> answers;
    bool expected;
};

// Passes the shared list on, so the condition and the caller look at the same container.
std::shared_ptr<ICondition<int>> Make(Kind kind, std::shared_ptr<Conditions> list) {
    switch (kind) {
        case Kind::AllOf:
            return std::make_shared<AllOfCondition<int>>(list);
        case Kind::AnyOf:
            return std::make_shared<AnyOfCondition<int>>(list);
        case Kind::NonOf:
            return std::make_shared<NonOfCondition<int>>(list);
    }
    // Reached only for a value outside the enumerators, as each of the three returns above.
    return nullptr;
}

TEST(ConditionsTest, ListConditionsDecideInListOrderAndNeverAskPastTheDecidingOne) {
    // A Fail after the deciding answer would throw if it were asked.
    const ListCase cases[] = {
        {Kind::AllOf, {}, true},
        {Kind::AllOf, {Answer::Yes, Answer::Yes}, true},
        {Kind::AllOf, {Answer::Yes, Answer::No, Answer::Fail}, false},
        {Kind::AnyOf, {}, false},
        {Kind::AnyOf, {Answer::No, Answer::No}, false},
        {Kind::AnyOf, {Answer::No, Answer::Yes, Answer::Fail}, true},
        {Kind::NonOf, {}, true},
        {Kind::NonOf, {Answer::No, Answer::No}, true},
        {Kind::NonOf, {Answer::No, Answer::Yes, Answer::Fail}, false},
    };
    // Goes by index so that a failure can name its row.
    for (size_t c = 0; c < std::size(cases); ++c) {
        const ListCase& test = cases[c];
        auto list = std::make_shared<Conditions>();
        // Holds the same objects as the list, but under their concrete type, because Asked cannot
        // be reached through the interface.
        std::vector<std::shared_ptr<ScriptedCondition>> scripted;
        for (Answer answer : test.answers) {
            scripted.push_back(std::make_shared<ScriptedCondition>(answer));
            list->push_back(scripted.back());
        }
        EXPECT_EQ(Make(test.kind, list)->Satisfied(42), test.expected) << "case " << c;
        for (const auto& condition : scripted) {
            // A condition behind the deciding one has an empty record and is skipped; one that was
            // asked must have been asked once, with the original value.
            if (!condition->Asked.empty()) {
                EXPECT_EQ(condition->Asked, std::vector<int>{42}) << "case " << c;
            }
        }
    }
}

TEST(ConditionsTest, ListConditionsSeeLaterChangesToTheCallersListOfAnyKind) {
    // A linked list instead of a vector, to show that the conditions accept another kind of
    // container.
    auto list = std::make_shared<std::list<std::shared_ptr<ICondition<int>>>>();
    AllOfCondition<int> all(list);
    AnyOfCondition<int> any(list);
    // With an empty list "all" holds and "any" does not, as no element can decide otherwise.
    EXPECT_TRUE(all.Satisfied(1));
    EXPECT_FALSE(any.Satisfied(1));

    list->push_back(std::make_shared<ScriptedCondition>(Answer::No));
    EXPECT_FALSE(all.Satisfied(1));
    // The list is now Yes, No: the new first element decides for "any", although both conditions
    // were built while the list was empty.
    list->push_front(std::make_shared<ScriptedCondition>(Answer::Yes));
    EXPECT_TRUE(any.Satisfied(1));
}

TEST(ConditionsTest, AFailingConditionPropagatesOutOfTheListCondition) {
    // The exception must come out unchanged and not be taken for a "no", which would have made
    // this condition true.
    auto list = std::make_shared<Conditions>(Conditions{std::make_shared<ScriptedCondition>(Answer::Fail)});
    NonOfCondition<int> none(list);
    EXPECT_THROW(none.Satisfied(1), std::runtime_error);
}

TEST(ConditionsTest, PairConditionsAskTheSecondOnlyWhenTheFirstDoesNotDecide) {
    struct PairCase {
        bool isAnd;
        Answer a;
        Answer b;
        bool expected;
    };
    // For "and" a first No decides, for "or" a first Yes; in those rows the second condition is
    // set to fail and must not be asked.
    const PairCase cases[] = {
        {true, Answer::Yes, Answer::Yes, true},  {true, Answer::Yes, Answer::No, false},
        {true, Answer::No, Answer::Fail, false}, {false, Answer::No, Answer::No, false},
        {false, Answer::No, Answer::Yes, true},  {false, Answer::Yes, Answer::Fail, true},
    };
    for (const PairCase& test : cases) {
        auto a = std::make_shared<ScriptedCondition>(test.a);
        auto b = std::make_shared<ScriptedCondition>(test.b);
        std::unique_ptr<ICondition<int>> pair;
        if (test.isAnd) {
            pair = std::make_unique<AndCondition<int>>(a, b);
        } else {
            pair = std::make_unique<OrCondition<int>>(a, b);
        }
        EXPECT_EQ(pair->Satisfied(5), test.expected);
        // The first condition is asked exactly once in every row, whatever the second one does.
        EXPECT_EQ(a->Asked, std::vector<int>{5});
    }
}

}  // namespace
}  // namespace tindrel
