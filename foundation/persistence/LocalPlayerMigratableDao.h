#pragma once

#include <memory>

#include "foundation/persistence/IDao.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The save document on the phone, under "player.dataprofile". A document that
// cannot be read (broken, unmigratable, or from a newer build) is copied to a
// backup key before the error is answered, because the next save will write a
// fresh profile over the original key.
class LocalPlayerMigratableDao final : public IDao<PlayerMigratable> {
public:
    using Deps = di::Inject<IDataService, PlayerProfileSerialization>;

    LocalPlayerMigratableDao(std::shared_ptr<IDataService> dataService,
                             std::shared_ptr<PlayerProfileSerialization> serialization);

    DaoType Type() const override { return DaoType::Local; }
    void Load(LoadCallback onLoaded) override;
    void Save(std::shared_ptr<PlayerMigratable> document, std::function<void()> onSuccess,
              std::function<void()> onFailure) override;

private:
    void KeepUnreadable(const std::string& text);

    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<PlayerProfileSerialization> _serialization;
};

}  // namespace tindrel
