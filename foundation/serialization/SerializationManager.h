#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/serialization/DataMigration.h"
#include "foundation/serialization/Writer.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonTree.h"

namespace tindrel {

namespace detail {
[[noreturn]] void ThrowBelowMinimum(int32_t version, int32_t minVersion);
[[noreturn]] void ThrowNewerThanCurrent(int32_t version, int32_t current);
[[noreturn]] void ThrowNoMigration(int32_t version);
}  // namespace detail

// Writes documents through its writer and reads them back, bringing older
// texts up to the writer's version through the registered migrations first.
template <class TSource, class TDocument>
class SerializationManager {
public:
    using MigrationTable = std::map<int32_t, std::shared_ptr<DataMigration>>;

    explicit SerializationManager(std::shared_ptr<Writer<TSource, TDocument>> writer) : _writer(std::move(writer)) {
        CheckVersion(_writer->Version());
    }
    virtual ~SerializationManager() = default;

    TDocument SerializeProfile(const TSource& source) {
        TDocument document = _writer->Serialize(source);
        OnSerialized(document);
        return document;
    }

    // Fills target from the text, migrating first. Members absent from the text
    // keep the target's values. Throws, leaving target untouched, when the text
    // is not JSON, its version is below 1 or above the writer's (a document of
    // a newer build is never read, so the next save cannot downgrade it), a
    // migration is missing or fails, or the final text does not fit the record.
    void DeseializeProfile(TDocument& target, std::string_view json) {
        json::Json tree = json::Parse(json);
        int32_t version = json::GetInt(tree, "__version");
        CheckVersion(version);
        if (version > _writer->Version()) detail::ThrowNewerThanCurrent(version, _writer->Version());
        if (version < _writer->Version()) {
            std::string text = json::Dump(tree);
            const MigrationTable& migrations = Migrations();
            while (version < _writer->Version()) {
                auto found = migrations.find(version);
                if (found == migrations.end() || !found->second) detail::ThrowNoMigration(version);
                text = found->second->Migrate(text);
                ++version;
            }
            tree = json::Parse(text);
        }
        // Filled into a copy so a fault half-way leaves the caller's target whole.
        TDocument filled(target);
        json::FromJson(tree, filled);
        target = std::move(filled);
    }

    void CheckVersion(int32_t version) const {
        if (version < _writer->MinVersion) detail::ThrowBelowMinimum(version, _writer->MinVersion);
    }

    // Whether the migration table has been built (only a read of an older
    // document needs it).
    bool MigrationsResolved() const { return _migrations.has_value(); }

protected:
    virtual MigrationTable ResolveMigrations() = 0;
    // Stamps what the writer cannot know (the time of the save).
    virtual void OnSerialized(TDocument&) {}

private:
    const MigrationTable& Migrations() {
        if (!_migrations) _migrations = ResolveMigrations();
        return *_migrations;
    }

    std::shared_ptr<Writer<TSource, TDocument>> _writer;
    std::optional<MigrationTable> _migrations;
};

}  // namespace tindrel
