#pragma once

#include <memory>

#include "foundation/persistence/IDao.h"
#include "foundation/persistence/TutorialSaveVo.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/storage/IDataService.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The completed-tutorial record that earlier builds kept on the phone; read
// only. A player who has a save but no record there finished the tutorial
// before the record existed, so the last tutorial counts as done.
class LocalTutorialSaveDao final : public IDao<TutorialSaveVo> {
public:
    using Deps = di::Inject<IDataService, IHolder<PlayerMigratable>>;

    LocalTutorialSaveDao(std::shared_ptr<IDataService> dataService,
                         std::shared_ptr<IHolder<PlayerMigratable>> playerHolder);

    DaoType Type() const override { return DaoType::Local; }
    void Load(LoadCallback onLoaded) override;
    // Nothing is written: the record lives on the backend.
    void Save(std::shared_ptr<TutorialSaveVo> record, std::function<void()> onSuccess,
              std::function<void()> onFailure) override;

private:
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<IHolder<PlayerMigratable>> _playerHolder;
};

}  // namespace tindrel
