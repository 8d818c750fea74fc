#pragma once

#include <functional>
#include <memory>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/utils/IHolder.h"
#include "startup/loading/IProcess.h"

namespace tindrel {

// Starts the live profile over from the loaded document: its currencies, coaches
// and lootboxes (the rest is applied when the game scene starts), or the
// starting currencies when there is no document.
class SetPlayerProfileProcess final : public IProcess, public IProgressable {
public:
    SetPlayerProfileProcess(std::shared_ptr<IHolder<PlayerMigratable>> playerMigratableHolder,
                            std::shared_ptr<PlayerProfile> profile)
        : _playerMigratableHolder(std::move(playerMigratableHolder)), _profile(std::move(profile)) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }

private:
    std::shared_ptr<IHolder<PlayerMigratable>> _playerMigratableHolder;
    std::shared_ptr<PlayerProfile> _profile;
    float _progress = 0.0f;
};

}  // namespace tindrel
