#pragma once

#include <memory>

#include "foundation/persistence/RemoteDao.h"
#include "foundation/persistence/TutorialSaveVo.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The backend's completed-tutorial record. No record (SaveDataNotFound, an
// empty list or an unreadable text, which is logged) answers nothing, so the
// loader falls back to the phone's record; any other failure code answers an error.
class RemoteTutorialSaveDao final : public RemoteDao<TutorialSaveVo, SignalServerSaveTutorialResult> {
public:
    using Deps = di::Inject<di::SignalBus, IValtorApiManager>;

    RemoteTutorialSaveDao(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> api);

protected:
    LoadResult<TutorialSaveVo> ReadReply(const SignalRetrieveServerProgress& reply) override;
    void SendSave(IValtorApiManager& api, const std::shared_ptr<TutorialSaveVo>& record) override;
};

}  // namespace tindrel
