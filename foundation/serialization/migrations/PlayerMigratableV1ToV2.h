#pragma once

#include <string>

#include "foundation/serialization/DataMigration.h"

namespace tindrel {

// Version 1 to 2: earnings become decimal text, purchase counts take the new
// record, and the box lists appear (empty).
class PlayerMigratableV1ToV2 final : public DataMigration {
public:
    std::string Migrate(const std::string& json) override;
};

}  // namespace tindrel
