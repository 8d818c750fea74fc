#include "foundation/content/tutorial/TutorialBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tindrel {
namespace {

constexpr const char* Tutorials = R"({"Tutorials": [
  {"Name": "Merge", "Steps": [
    {"Window": "", "Name": "Intro", "ElementHighlight": "", "Filter": [], "Event": {"Key": "Merge", "Count": 1},
     "WithCircle": false},
    {"Window": "GameplayHud", "Name": "Drag", "ElementHighlight": "DragHangar1", "Filter": ["DragHangar1"],
     "Event": {"Key": "Merge", "Count": 2}, "WithCircle": true},
    {"Name": "Drag", "WithCircle": false}]},
  {"Name": "Merge", "Steps": [{"Name": "Intro", "WithCircle": true}]},
  {"Name": "Shop", "Steps": [{"Name": "Buy", "WithCircle": true}]}]})";

TEST(TutorialBaseTest, ReadsTheStepsAndAsksTheFirstMatchingStepOfTheFirstMatchingTutorial) {
    const auto base = TutorialBase::ReadJson(Tutorials);
    const TutorialDataVo& merge = base->Get("Merge");
    ASSERT_EQ(merge.Steps.size(), 3u);
    const StepVo& drag = merge.Steps[1];
    EXPECT_EQ(drag.Window, "GameplayHud");
    EXPECT_EQ(drag.ElementHighlight, "DragHangar1");
    ASSERT_EQ(drag.Filter.size(), 1u);
    EXPECT_EQ(drag.Event.Key, "Merge");
    EXPECT_EQ(drag.Event.Count, 2);

    struct Case {
        const char* Tutorial;
        const char* Step;
        bool Circle;
    };
    // Duplicates lose to the first of their name: the second "Merge" and the second "Drag" are never read.
    for (const Case& c : {Case{"Merge", "Intro", false}, Case{"Merge", "Drag", true}, Case{"Shop", "Buy", true}}) {
        EXPECT_EQ(base->HasCircle(c.Tutorial, c.Step), c.Circle) << c.Tutorial << "." << c.Step;
    }
}

TEST(TutorialBaseTest, AnUnknownTutorialOrStepFailsNamingTheTutorial) {
    const auto base = TutorialBase::ReadJson(Tutorials);
    for (const auto& [tutorial, step] : {std::pair{"Coach", "Intro"}, std::pair{"Shop", "Sell"}}) {
        try {
            base->HasCircle(tutorial, step);
            ADD_FAILURE() << tutorial << "." << step << " did not fail";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), std::string("[TutorialBase] Can't find tutorial with name: ") + tutorial);
        }
    }
    EXPECT_THROW(TutorialBase().Get("Merge"), std::exception);
}

}  // namespace
}  // namespace tindrel
