#pragma once

#include <memory>

#include "foundation/persistence/RemoteDao.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The backend's copy of the save document. No save on the server
// (SaveDataNotFound) or an empty text answers nothing; any other failure code,
// and a document that cannot be read, answer an error.
class RemotePlayerMigratableDao final : public RemoteDao<PlayerMigratable, SignalServerSaveProgressResult> {
public:
    using Deps = di::Inject<di::SignalBus, PlayerProfileSerialization, IValtorApiManager>;

    RemotePlayerMigratableDao(std::shared_ptr<di::SignalBus> signalBus,
                              std::shared_ptr<PlayerProfileSerialization> serialization,
                              std::shared_ptr<IValtorApiManager> api);

protected:
    LoadResult<PlayerMigratable> ReadReply(const SignalRetrieveServerProgress& reply) override;
    void SendSave(IValtorApiManager& api, const std::shared_ptr<PlayerMigratable>& document) override;

private:
    std::shared_ptr<PlayerProfileSerialization> _serialization;
};

}  // namespace tindrel
