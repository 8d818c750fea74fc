#pragma once

#include <string>

namespace tindrel {

// One step of a document's history: takes the JSON of a version-v document and
// gives the JSON of the same document at version v + 1, "__version" included.
class DataMigration {
public:
    virtual ~DataMigration() = default;
    virtual std::string Migrate(const std::string& json) = 0;
};

}  // namespace tindrel
