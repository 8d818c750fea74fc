/*
 * Turns the backend's tutorial text into a record for the load path of RemoteDao, and sends a
 * record as JSON on the save path. A failure code ends the read at once; otherwise the text goes
 * through one chain of checks: empty text, parsing, empty record. Only a record with at least one
 * name is answered as found.
 */
#include "foundation/persistence/RemoteTutorialSaveDao.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

RemoteTutorialSaveDao::RemoteTutorialSaveDao(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<IValtorApiManager> api)
    : RemoteDao(std::move(signalBus), std::move(api), "RemoteTutorialSaveDao") {}

LoadResult<TutorialSaveVo> RemoteTutorialSaveDao::ReadReply(const SignalRetrieveServerProgress& reply) {
    std::string text;
    if (reply.ErrorCode == ValtorApiErrorCode::SaveDataNotFound) {
        // A default record has no names, so its text ends as nothing further down, like an empty
        // list from the server.
        text = json::ToText(TutorialSaveVo{});
    } else if (reply.ErrorCode.IsSuccess()) {
        text = reply.TutorialProgress;
    } else {
        return LoadResult<TutorialSaveVo>::Failed(
            ELoadError::RemoteFailed,
            core::Format("[{0}] Can`t load tutorials saves with error code{1}", {Tag(), reply.ErrorCode.ToString()}),
            DaoType::Remote, reply.ErrorCode.ErrorCode());
    }
    if (text.empty()) return LoadResult<TutorialSaveVo>::Nothing(DaoType::Remote);
    auto record = std::make_shared<TutorialSaveVo>();
    try {
        json::FromText(text, *record);
    } catch (const std::exception& error) {
        core::Log::Warning(Tag(), std::string("The tutorial record is unreadable and is treated as absent: ") + error.what());
        // More lenient than RemotePlayerMigratableDao, which answers an unreadable document with
        // an error.
        return LoadResult<TutorialSaveVo>::Nothing(DaoType::Remote);
    }
    if (record->IsNullOrEmpty()) return LoadResult<TutorialSaveVo>::Nothing(DaoType::Remote);
    return LoadResult<TutorialSaveVo>::Found(std::move(record), DaoType::Remote);
}

void RemoteTutorialSaveDao::SendSave(IValtorApiManager& api, const std::shared_ptr<TutorialSaveVo>& record) {
    api.SaveTutorial(record ? json::ToJson(*record) : json::Json(nullptr));
}

}  // namespace tindrel
