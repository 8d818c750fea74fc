#pragma once

#include <memory>
#include <string>

#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/serialization/DataMigration.h"
#include "foundation/serialization/migrations/IAuraBonusSkills.h"

namespace tindrel {

// Version 2 to 3: total earnings are renamed, Science joins the currencies at
// zero, and the old auras become running skills ending at now plus their
// remaining seconds.
class PlayerMigratableV2ToV3 final : public DataMigration {
public:
    PlayerMigratableV2ToV3(std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IAuraBonusSkills> bonuses);

    std::string Migrate(const std::string& json) override;

private:
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<IAuraBonusSkills> _bonuses;
};

}  // namespace tindrel
