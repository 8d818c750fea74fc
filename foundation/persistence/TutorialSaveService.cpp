/*
 * Reads and extends the completed-tutorial record, asking the holder for it on each call.
 * AddCompleted does not save by itself; the loader is reached only through Save.
 */
#include "foundation/persistence/TutorialSaveService.h"

#include <algorithm>
#include <utility>

namespace tindrel {

TutorialSaveService::TutorialSaveService(std::shared_ptr<ITutorialSaveLoader> loader,
                                         std::shared_ptr<IHolder<TutorialSaveVo>> holder)
    : _loader(std::move(loader)), _holder(std::move(holder)) {}

void TutorialSaveService::AddCompleted(const std::string& tutorialName) {
    auto record = _holder->GetObject();
    if (!record) {
        record = std::make_shared<TutorialSaveVo>();
        _holder->SetObject(record);
    }
    // Duplicates are not filtered: completing the same tutorial twice appends its name twice.
    record->Name.push_back(tutorialName);
}

// An empty string means that no record is held or that it has no names.
std::string TutorialSaveService::GetLastCompletedTutorial() {
    auto record = _holder->GetObject();
    if (!record || record->Name.empty()) return {};
    return record->Name.back();
}

bool TutorialSaveService::IsCompleted(const std::string& tutorialName) {
    auto record = _holder->GetObject();
    if (!record) return false;
    return std::find(record->Name.begin(), record->Name.end(), tutorialName) != record->Name.end();
}

void TutorialSaveService::Save() { _loader->Save(_holder->GetObject(), true); }

}  // namespace tindrel
