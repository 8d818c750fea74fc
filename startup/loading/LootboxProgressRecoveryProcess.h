#pragma once

#include <functional>
#include <memory>

#include "economy/recovery/ILootboxRecoverySequence.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Rebuilds the lootbox kinds; ends when the sequence calls back.
class LootboxProgressRecoveryProcess final : public Process, public IProgressable {
public:
    explicit LootboxProgressRecoveryProcess(std::shared_ptr<ILootboxRecoverySequence> sequence)
        : _sequence(std::move(sequence)) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }

private:
    std::shared_ptr<ILootboxRecoverySequence> _sequence;
    float _progress = 0.0f;
};

}  // namespace tindrel
