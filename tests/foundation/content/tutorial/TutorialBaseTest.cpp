/*
 * Reads tutorial tables from JSON text and checks look-ups by name, their failures and the
 * refusals made at load. The first two tests read their own table from one shared text, so neither
 * depends on the other. The last test builds a one-step text per case, because there the load
 * itself is what may fail. Look-ups go from tutorial name to step name, and in both the first
 * match wins.
 */
#include "foundation/content/tutorial/TutorialBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tindrel {
namespace {

// Names repeat here with opposite circle flags: "Merge" "Intro" is false first and true later,
// "Drag" true first and false later. A look-up that took a later entry would therefore give the
// wrong flag. The last "Drag" also leaves out its window, filter and event, which the load
// accepts.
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
    // Stops the test on a wrong count, since the next line indexes the list.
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
    // In the second pair the tutorial exists and the step does not, yet the message still names
    // the tutorial: "Shop", not "Sell".
    for (const auto& [tutorial, step] : {std::pair{"Coach", "Intro"}, std::pair{"Shop", "Sell"}}) {
        try {
            base->HasCircle(tutorial, step);
            ADD_FAILURE() << tutorial << "." << step << " did not fail";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), std::string("[TutorialBase] Can't find tutorial with name: ") + tutorial);
        }
    }
    // A default-constructed table holds no tutorials, so even a name used above must throw.
    EXPECT_THROW(TutorialBase().Get("Merge"), std::exception);
}

TEST(TutorialBaseTest, ABoardStepWithTooFewFilterEntriesIsRefusedAtLoadNamingTutorialAndStep) {
    struct Case {
        const char* Step;
        const char* Filter;
        bool Accepted;
    };
    // The pairs sit on both sides of each limit: "MergeUnit" and "CatToRunway" need two filter
    // entries, "BackUnit" needs one, and "Buy" loads with none.
    for (const Case& c : {Case{"MergeUnit", R"(["a"])", false}, Case{"MergeUnit", R"(["a","b"])", true},
                          Case{"CatToRunway", R"(["a"])", false}, Case{"CatToRunway", R"(["a","b"])", true},
                          Case{"BackUnit", "[]", false}, Case{"BackUnit", R"(["a"])", true},
                          Case{"Buy", "[]", true}}) {
        const std::string text = std::string(R"({"Tutorials": [{"Name": "Merge", "Steps": [{"Name": ")") + c.Step +
                                 R"(", "Filter": )" + c.Filter + "}]}]}";
        try {
            TutorialBase::ReadJson(text);
            EXPECT_TRUE(c.Accepted) << c.Step << " " << c.Filter;
        } catch (const std::exception& error) {
            EXPECT_FALSE(c.Accepted) << c.Step << " " << c.Filter << ": " << error.what();
            const std::string message = error.what();
            // The quotes are part of the searched text, so a longer name that merely contains this
            // one does not pass.
            EXPECT_NE(message.find("\"Merge\""), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("\"") + c.Step + "\""), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace tindrel
