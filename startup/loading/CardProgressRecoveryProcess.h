#pragma once

#include <functional>
#include <memory>

#include "economy/recovery/ICardRecoverySequence.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Rebuilds the cards; ends when the sequence calls back (it gives up on the
// backend's reply after its own time-out).
class CardProgressRecoveryProcess final : public Process, public IProgressable {
public:
    explicit CardProgressRecoveryProcess(std::shared_ptr<ICardRecoverySequence> sequence)
        : _sequence(std::move(sequence)) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }

private:
    std::shared_ptr<ICardRecoverySequence> _sequence;
    float _progress = 0.0f;
};

}  // namespace tindrel
