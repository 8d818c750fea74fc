#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/persistence/DaoType.h"

namespace tindrel {

// Why a load could not give what was asked. Every load answers exactly once,
// with one of these, so the loading steps never wait for ever.
enum class ELoadError {
    None = 0,
    // A load of the same store was already in flight; this one was not started.
    Busy = 1,
    // The backend answered with a failure other than "no save" (or could not be asked).
    RemoteFailed = 2,
    // The text is not JSON, or not a document of the expected shape or version.
    Unreadable = 3,
    // A migration was missing or failed.
    Unmigratable = 4,
    // The document comes from a newer build; it is never read or overwritten here.
    NewerVersion = 5,
};

// The answer of a store, and the completion of a loader. Object is null when
// nothing is stored. A loader whose remote load failed still hands over the
// local copy it fell back to (Object, with Source Local) together with the
// remote error, so the caller can decide whether to go on.
template <class T>
struct LoadResult {
    std::shared_ptr<T> Object;
    ELoadError Error = ELoadError::None;
    std::string Message;
    // The backend's result code when Error is RemoteFailed.
    int32_t ServerCode = 0;
    DaoType Source = DaoType::None;

    bool IsSuccess() const { return Error == ELoadError::None; }

    static LoadResult Nothing(DaoType source) {
        LoadResult result;
        result.Source = source;
        return result;
    }

    static LoadResult Found(std::shared_ptr<T> object, DaoType source) {
        LoadResult result;
        result.Object = std::move(object);
        result.Source = source;
        return result;
    }

    static LoadResult Failed(ELoadError error, std::string message, DaoType source, int32_t serverCode = 0) {
        LoadResult result;
        result.Error = error;
        result.Message = std::move(message);
        result.ServerCode = serverCode;
        result.Source = source;
        return result;
    }
};

}  // namespace tindrel
