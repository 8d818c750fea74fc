/*
 * Maps backend replies to load results for the save document, and sends the document as JSON.
 * RemoteDao calls ReadReply when the load signal arrives and passes the result to the waiting
 * caller. The checks go from error code to text to parsing, so the document is parsed only for a
 * successful reply with some text.
 */
#include "foundation/persistence/RemotePlayerMigratableDao.h"

#include <utility>

#include "foundation/persistence/DocumentReadError.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

RemotePlayerMigratableDao::RemotePlayerMigratableDao(std::shared_ptr<di::SignalBus> signalBus,
                                                     std::shared_ptr<PlayerProfileSerialization> serialization,
                                                     std::shared_ptr<IValtorApiManager> api)
    : RemoteDao(std::move(signalBus), std::move(api), "RemotePlayerMigratableDao"),
      _serialization(std::move(serialization)) {}

LoadResult<PlayerMigratable> RemotePlayerMigratableDao::ReadReply(const SignalRetrieveServerProgress& reply) {
    // Comes before the general failure check, so that a missing save is not reported as
    // RemoteFailed.
    if (reply.ErrorCode == ValtorApiErrorCode::SaveDataNotFound) return LoadResult<PlayerMigratable>::Nothing(DaoType::Remote);
    if (!reply.ErrorCode.IsSuccess()) {
        return LoadResult<PlayerMigratable>::Failed(
            ELoadError::RemoteFailed,
            core::Log::Tagged(Tag(), "Can`t load progress with error code" + reply.ErrorCode.ToString()),
            DaoType::Remote, reply.ErrorCode.ErrorCode());
    }
    if (reply.UserProgress.empty()) return LoadResult<PlayerMigratable>::Nothing(DaoType::Remote);
    auto document = std::make_shared<PlayerMigratable>();
    // Whatever the parser throws is turned into a result, because OnLoadReply has already taken
    // the callback and an escaping exception would leave the caller unanswered. A partly filled
    // document is dropped with it.
    try {
        _serialization->DeseializeProfile(*document, reply.UserProgress);
    } catch (...) {
        auto error = std::current_exception();
        return LoadResult<PlayerMigratable>::Failed(ClassifyDocumentError(error), DescribeDocumentError(Tag(), error),
                                                    DaoType::Remote);
    }
    return LoadResult<PlayerMigratable>::Found(std::move(document), DaoType::Remote);
}

void RemotePlayerMigratableDao::SendSave(IValtorApiManager& api, const std::shared_ptr<PlayerMigratable>& document) {
    api.SaveProgress(document ? json::ToJson(*document) : json::Json(nullptr));
}

}  // namespace tindrel
