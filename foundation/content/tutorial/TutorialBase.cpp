#include "foundation/content/tutorial/TutorialBase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

namespace {

[[noreturn]] void ThrowMissingTutorial(std::string_view name) {
    ThrowContentMiss("[TutorialBase] Can't find tutorial with name: " + std::string(name));
}

}  // namespace

std::shared_ptr<TutorialBase> TutorialBase::ReadJson(std::string_view text) { return ReadTable<TutorialBase>(text); }

const TutorialDataVo& TutorialBase::Get(std::string_view name) const {
    const TutorialDataVo* tutorial = FindFirst(Tutorials, [&](const TutorialDataVo& t) { return t.Name == name; });
    if (tutorial == nullptr) ThrowMissingTutorial(name);
    return *tutorial;
}

bool TutorialBase::HasCircle(std::string_view tutorial, std::string_view step) const {
    const TutorialDataVo& data = Get(tutorial);
    const StepVo* row = FindFirst(data.Steps, [&](const StepVo& s) { return s.Name == step; });
    if (row == nullptr) ThrowMissingTutorial(tutorial);
    return row->WithCircle;
}

}  // namespace tindrel
