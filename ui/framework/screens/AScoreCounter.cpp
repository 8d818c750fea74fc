/*
 * Moves a displayed number towards a target on a timer. SetScore fixes the target and the step
 * size, FixedUpdate collects time and triggers Advance, and Advance adds one step and rewrites the
 * text. SetValue skips the counting by setting both numbers together.
 */
#include "ui/framework/screens/AScoreCounter.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

void AScoreCounter::SetSettings(float frequency, int parts) {
    if (!std::isfinite(frequency) || frequency < 0.0f || parts < 1) {
        core::Log::Warning("AScoreCounter", "Refused the settings " + std::to_string(frequency) + " s, " +
                                                std::to_string(parts) + " parts: kept " +
                                                std::to_string(frequencyUpdateS) + " s, " +
                                                std::to_string(updateParts) + " parts");
        return;
    }
    // A new number of parts takes effect at the next SetScore; a count already running keeps its
    // step.
    frequencyUpdateS = frequency;
    updateParts = parts;
}

void AScoreCounter::SetValue(const mpz_class& value) {
    _targetValue = value;
    _displayedValue = value;
    Write();
}

void AScoreCounter::SetScore(const mpz_class& value) {
    _targetValue = value;
    // Worked out in place: the counter is told of every balance change. mpz
    // division truncates towards zero, so a fall gives a step of 1.
    _step = _targetValue - _displayedValue;
    // From 0 to 105 in 10 parts the step is 10, so the count takes 11 steps, the last one cut to
    // 5.
    _step /= updateParts;
    if (_step < 1) _step = 1;
}

void AScoreCounter::FixedUpdate(float deltaSeconds) {
    _accumulated += deltaSeconds;
    // At most one step per call, and the time left over is dropped. With 0.02 s calls and a 0.03 s
    // frequency it steps on every second call.
    if (_accumulated > frequencyUpdateS) {
        _accumulated = 0.0f;
        Advance();
    }
}

void AScoreCounter::Advance() {
    if (_displayedValue == _targetValue) return;
    _displayedValue += _step;
    // Stops an overshoot and also handles a fall: from 100 to 40, the step of 1 gives 101, which
    // is cut straight to 40.
    if (_displayedValue > _targetValue) _displayedValue = _targetValue;
    Write();
}

void AScoreCounter::Write() { scoreText.Value = GetScoreText(); }

}  // namespace tindrel
