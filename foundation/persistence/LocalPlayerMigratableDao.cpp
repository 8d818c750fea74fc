#include "foundation/persistence/LocalPlayerMigratableDao.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "foundation/persistence/DocumentReadError.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

namespace {

constexpr std::string_view kTag = "LocalPlayerMigratableDao";

// FNV-1a, 64 bits, in hexadecimal.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace

LocalPlayerMigratableDao::LocalPlayerMigratableDao(std::shared_ptr<IDataService> dataService,
                                                   std::shared_ptr<PlayerProfileSerialization> serialization)
    : _dataService(std::move(dataService)), _serialization(std::move(serialization)) {}

void LocalPlayerMigratableDao::Load(LoadCallback onLoaded) {
    std::string text = _dataService->Has(StoredKeys::DataProfile) ? _dataService->GetString(StoredKeys::DataProfile) : "";
    if (text.empty()) {
        onLoaded(LoadResult<PlayerMigratable>::Nothing(DaoType::Local));
        return;
    }
    auto document = std::make_shared<PlayerMigratable>();
    try {
        _serialization->DeseializeProfile(*document, text);
    } catch (...) {
        auto error = std::current_exception();
        KeepUnreadable(text);
        onLoaded(LoadResult<PlayerMigratable>::Failed(ClassifyDocumentError(error), DescribeDocumentError(kTag, error),
                                                      DaoType::Local));
        return;
    }
    onLoaded(LoadResult<PlayerMigratable>::Found(std::move(document), DaoType::Local));
}

void LocalPlayerMigratableDao::Save(std::shared_ptr<PlayerMigratable> document, std::function<void()> onSuccess,
                                    std::function<void()> onFailure) {
    // The text is made off the frame, from a copy of its own. The log names
    // the stored document without showing it, so a save can be told from
    // another after a crash; a document that a newer save replaced before it
    // was written has no line.
    auto stored = std::make_shared<std::string>();
    if (document) {
        _dataService->SetStringLater(StoredKeys::DataProfile,
                                     [copy = std::make_shared<const PlayerMigratable>(*document), stored] {
                                         std::string text = json::ToText(*copy);
                                         *stored = "The save document is stored (" + std::to_string(text.size()) +
                                                   " bytes, digest " + Digest(text) + ")";
                                         return text;
                                     });
    } else {
        _dataService->SetString(StoredKeys::DataProfile, "");
    }
    // The store logs a failed commit.
    _dataService->SaveAsync([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                             stored = std::move(stored)](bool wasStored) {
        if (wasStored && !stored->empty()) core::Log::Info(kTag, *stored);
        const auto& answer = wasStored ? onSuccess : onFailure;
        if (answer) answer();
    });
}

void LocalPlayerMigratableDao::KeepUnreadable(const std::string& text) {
    // The first unreadable copy is the one most likely to hold real progress;
    // it is never replaced.
    if (_dataService->Has(StoredKeys::DataProfileUnreadable)) {
        std::string kept = _dataService->GetString(StoredKeys::DataProfileUnreadable);
        if (kept == text) return;
        if (!kept.empty()) {
            core::Log::Warning(kTag, "An unreadable save document is already kept; this one is not copied");
            return;
        }
    }
    _dataService->SetString(StoredKeys::DataProfileUnreadable, text);
    _dataService->Save();
    core::Log::Warning(kTag, std::string("The unreadable save document is kept under \"")
                                 .append(StoredKeys::DataProfileUnreadable)
                                 .append("\""));
}

}  // namespace tindrel
