/*
 * Loads the finger table and finds a step's finger with two first-match scans, the tutorial and
 * then the step inside it; a miss at either level throws.
 */
#include "foundation/content/tutorial/TutorialFingersDb.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<TutorialFingersDb> TutorialFingersDb::ReadJson(std::string_view text) {
    return ReadTable<TutorialFingersDb>(text);
}

const FingerStepDataVo& TutorialFingersDb::Get(std::string_view tutorial, std::string_view step) const {
    const TutorialFingerDataVo* data =
        FindFirst(Fingers, [&](const TutorialFingerDataVo& f) { return f.TutorialName == tutorial; });
    if (data == nullptr) ThrowContentMiss("[TutorialFingersDb] Can't find tutorial with name: " + std::string(tutorial));
    const FingerStepDataVo* row = FindFirst(data->FingerSteps, [&](const FingerStepDataVo& s) { return s.Step == step; });
    // A step present only in a later tutorial of the same name still counts as missing.
    if (row == nullptr) {
        ThrowContentMiss("[TutorialFingersDb] Can't find tutorial with teg: " + std::string(step) +
                         " in:" + std::string(tutorial));
    }
    // Points into the table, so it must not outlive it.
    return *row;
}

}  // namespace tindrel
