/*
 * Keeps the completed-tutorial list in the key-value store under a single key. A load answers
 * before it returns and always hands over a record, not null, while a save sets the object first
 * and then commits it asynchronously, with the commit's outcome choosing which callback runs.
 */
#include "foundation/persistence/LocalTutorialSaveDao.h"

#include <utility>

#include "foundation/storage/StoredKeys.h"

namespace tindrel {

LocalTutorialSaveDao::LocalTutorialSaveDao(std::shared_ptr<IDataService> dataService,
                                           std::shared_ptr<IHolder<PlayerMigratable>> playerHolder)
    : _dataService(std::move(dataService)), _playerHolder(std::move(playerHolder)) {}

void LocalTutorialSaveDao::Load(LoadCallback onLoaded) {
    auto record = std::make_shared<TutorialSaveVo>(
        _dataService->GetObject<TutorialSaveVo>(StoredKeys::CompletedTutorials, TutorialSaveVo{}));
    // Applies only once the player holder has a save document, so that one should be loaded first.
    // The entry goes into the record handed out; nothing is written to the store here.
    if (_playerHolder->GetObject() && record->IsNullOrEmpty()) record->Name.emplace_back("LastIncome");
    onLoaded(LoadResult<TutorialSaveVo>::Found(std::move(record), DaoType::Local));
}

void LocalTutorialSaveDao::Save(std::shared_ptr<TutorialSaveVo> record, std::function<void()> onSuccess,
                                std::function<void()> onFailure) {
    // An empty list keeps nothing a restart could need; none is written.
    if (!record || record->IsNullOrEmpty()) {
        if (onSuccess) onSuccess();
        return;
    }
    _dataService->SetObject(StoredKeys::CompletedTutorials, *record);
    _dataService->SaveAsync([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool stored) {
        const auto& answer = stored ? onSuccess : onFailure;
        if (answer) answer();
    });
}

}  // namespace tindrel
