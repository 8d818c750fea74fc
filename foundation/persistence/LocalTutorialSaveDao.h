#pragma once

#include <memory>

#include "foundation/persistence/IDao.h"
#include "foundation/persistence/TutorialSaveVo.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/storage/IDataService.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The phone's copy of the completed-tutorial list, written with every
// completion beside the backend's. A player who has a save but no list there
// counts as having finished the chain up to its last income lesson.
class LocalTutorialSaveDao final : public IDao<TutorialSaveVo> {
public:
    using Deps = di::Inject<IDataService, IHolder<PlayerMigratable>>;

    LocalTutorialSaveDao(std::shared_ptr<IDataService> dataService,
                         std::shared_ptr<IHolder<PlayerMigratable>> playerHolder);

    DaoType Type() const override { return DaoType::Local; }
    void Load(LoadCallback onLoaded) override;
    void Save(std::shared_ptr<TutorialSaveVo> record, std::function<void()> onSuccess,
              std::function<void()> onFailure) override;

private:
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<IHolder<PlayerMigratable>> _playerHolder;
};

}  // namespace tindrel
