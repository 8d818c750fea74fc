/*
 * Loads the tutorial table and answers lookups by name. Loading parses first and then checks every
 * step's Filter size, so a table with too short a Filter is never returned. Lookups scan in order,
 * take the first match and throw on a miss.
 */
#include "foundation/content/tutorial/TutorialBase.h"

#include <cstddef>
#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

// The noreturn mark lets callers dereference their pointer right after the null check.
[[noreturn]] void ThrowMissingTutorial(std::string_view name) {
    ThrowContentMiss("[TutorialBase] Can't find tutorial with name: " + std::string(name));
}

void CheckFilters(const TutorialBase& table) {
    for (const TutorialDataVo& tutorial : table.Tutorials) {
        for (const StepVo& step : tutorial.Steps) {
            const std::size_t needed = FilterEntriesNeeded(step.Name);
            // Extra entries are allowed. A MergeUnit step with one entry throws, since it needs 2;
            // the first short step ends the load.
            if (step.Filter.size() >= needed) continue;
            throw core::FormatException("[TutorialBase] " + std::string(TutorialBase::TableName) + ": the step \"" +
                                        step.Name + "\" of the tutorial \"" + tutorial.Name + "\" needs at least " +
                                        std::to_string(needed) + " Filter entries, it has " +
                                        std::to_string(step.Filter.size()));
        }
    }
}

}  // namespace

std::size_t FilterEntriesNeeded(std::string_view step) {
    if (step == "MergeUnit" || step == "CatToRunway") return 2;
    if (step == "BackUnit") return 1;
    return 0;
}

std::shared_ptr<TutorialBase> TutorialBase::ReadJson(std::string_view text) {
    auto table = ReadTable<TutorialBase>(text);
    CheckFilters(*table);
    return table;
}

// The reference points into Tutorials, so changing that vector can invalidate it.
const TutorialDataVo& TutorialBase::Get(std::string_view name) const {
    const TutorialDataVo* tutorial = FindFirst(Tutorials, [&](const TutorialDataVo& t) { return t.Name == name; });
    if (tutorial == nullptr) ThrowMissingTutorial(name);
    return *tutorial;
}

bool TutorialBase::HasCircle(std::string_view tutorial, std::string_view step) const {
    const TutorialDataVo& data = Get(tutorial);
    // Get has already thrown for an unknown tutorial, so only the step can be missing here.
    const StepVo* row = FindFirst(data.Steps, [&](const StepVo& s) { return s.Name == step; });
    if (row == nullptr) ThrowMissingTutorial(tutorial);
    return row->WithCircle;
}

}  // namespace tindrel
