/*
 * Checks the table that gives a tutorial step its finger positions, asked either by two names or
 * by a current-tutorial record. Both forms run over the same cases and must agree in result and in
 * error text. Tables are read from one JSON text whose repeated names show that the first match
 * wins, for tutorials as well as for steps.
 */
#include "foundation/content/tutorial/TutorialFingersDb.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/tutorial/CurrentTutorialInfoVo.h"

namespace tindrel {
namespace {

// The second "Merge" holds a step the first one lacks, so finding "Extra" would mean the search
// had gone on past the first match. "Income" exists but has no steps, which separates a missing
// step from a missing tutorial.
constexpr const char* Fingers = R"({"Fingers": [
  {"TutorialName": "Merge", "FingerSteps": [
    {"Step": "MergeUnit", "Image": "tutorial/finger", "StartPosition": "DragHangar1", "EndPosition": "DragHangar2"},
    {"Step": "MergeUnit", "StartPosition": "DragHangar5", "EndPosition": "DragHangar6"},
    {"Step": "CatToRunway", "StartPosition": "DragHangar3", "EndPosition": "Runway"}]},
  {"TutorialName": "Merge", "FingerSteps": [{"Step": "Extra", "StartPosition": "A", "EndPosition": "B"}]},
  {"TutorialName": "Income", "FingerSteps": []}]})";

TEST(TutorialFingersDbTest, BothFormsGiveTheFirstMatchingStepOfTheFirstMatchingTutorial) {
    const auto db = TutorialFingersDb::ReadJson(Fingers);
    struct Case {
        const char* Step;
        const char* Start;
        const char* End;
    };
    // The second "MergeUnit" row is never read: the first of a name wins.
    for (const Case& c : {Case{"MergeUnit", "DragHangar1", "DragHangar2"}, Case{"CatToRunway", "DragHangar3", "Runway"}}) {
        const FingerStepDataVo& byNames = db->Get("Merge", c.Step);
        const FingerStepDataVo& byCurrent = db->Get(CurrentTutorialInfoVo("Merge", c.Step));
        // Compares addresses, not contents: both forms must return a reference to the same stored
        // row, so a copy with equal fields would fail.
        EXPECT_EQ(&byNames, &byCurrent) << c.Step;
        EXPECT_EQ(byNames.StartPosition, c.Start) << c.Step;
        EXPECT_EQ(byNames.EndPosition, c.End) << c.Step;
    }
    // Only the first "MergeUnit" row has an image, so this also tells the two rows apart.
    EXPECT_EQ(db->Get("Merge", "MergeUnit").Image, "tutorial/finger");
}

TEST(TutorialFingersDbTest, AMissingTutorialOrStepFailsNamingWhatIsMissing) {
    const auto db = TutorialFingersDb::ReadJson(Fingers);
    struct Case {
        const char* Tutorial;
        const char* Step;
        const char* Message;
    };
    // "Extra" sits in a second "Merge" entry, which the look-up never reaches.
    const Case cases[] = {
        {"Coach", "Intro", "[TutorialFingersDb] Can't find tutorial with name: Coach"},
        {"Merge", "Extra", "[TutorialFingersDb] Can't find tutorial with teg: Extra in:Merge"},
        {"Income", "CatToRunway", "[TutorialFingersDb] Can't find tutorial with teg: CatToRunway in:Income"},
    };
    // The tutorial is looked up before the step: "Coach" fails on its own name, while "Income" is
    // found and the message names both step and tutorial.
    for (const Case& c : cases) {
        for (const bool byCurrent : {false, true}) {
            try {
                byCurrent ? db->Get(CurrentTutorialInfoVo(c.Tutorial, c.Step)) : db->Get(c.Tutorial, c.Step);
                ADD_FAILURE() << c.Tutorial << "." << c.Step << " did not fail";
            } catch (const std::exception& error) {
                EXPECT_EQ(std::string(error.what()), c.Message) << (byCurrent ? "by the current step" : "by names");
            }
        }
    }
    // With no rows loaded the look-up throws too; there is no default row to fall back on.
    EXPECT_THROW(TutorialFingersDb().Get("Merge", "MergeUnit"), std::exception);
}

}  // namespace
}  // namespace tindrel
