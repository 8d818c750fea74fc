#pragma once

#include <functional>
#include <memory>

#include "economy/recovery/ILootboxRecoverySequence.h"
#include "startup/loading/WorkAheadProcess.h"

namespace tindrel {

// Rebuilds the lootbox kinds; ends when the sequence calls back. The lootboxes
// need the settings and the profile, not the cards, so the sequence starts
// beside the card recovery that comes before it.
class LootboxProgressRecoveryProcess final : public WorkAheadProcess {
public:
    explicit LootboxProgressRecoveryProcess(std::shared_ptr<ILootboxRecoverySequence> sequence)
        : WorkAheadProcess(0.94f, 0.94f, true), _sequence(std::move(sequence)) {}

protected:
    void Work(std::function<void()> onDone) override { _sequence->Invoke(std::move(onDone)); }

private:
    std::shared_ptr<ILootboxRecoverySequence> _sequence;
};

}  // namespace tindrel
