#pragma once

#include <gmpxx.h>

#include <string>

#include "platform/ui/scene/Component.h"

namespace tindrel::ui {
class Text;
}

namespace tindrel {

// A number that counts towards each new amount in a few even steps instead of
// jumping, as a component of its text's node. It moves on the fixed steps
// (ScoreCounterRunner hands them on) while its node is active, so a hidden one
// resumes where it stopped.
class AScoreCounter : public ui::Component {
public:
    explicit AScoreCounter(ui::Text& scoreText) : scoreText(scoreText) {}

    // Seconds between steps and steps per change. A frequency that is not a
    // finite number of 0 or more, or fewer than one part, is refused and the
    // settings stay as they are: one would never step, the other divides by 0.
    void SetSettings(float frequency, int parts);
    // Shows the value at once.
    void SetValue(const mpz_class& value);
    // Counts towards the value from what is shown now.
    void SetScore(const mpz_class& value);
    // One fixed step of `deltaSeconds`.
    void FixedUpdate(float deltaSeconds);

    const mpz_class& Target() const { return _targetValue; }
    const mpz_class& Displayed() const { return _displayedValue; }

protected:
    // The displayed value as text.
    virtual std::string GetScoreText() const = 0;

    ui::Text& scoreText;
    float frequencyUpdateS = 0.03f;
    int updateParts = 10;

private:
    void Advance();
    void Write();

    mpz_class _targetValue = 0;
    mpz_class _displayedValue = -1;
    mpz_class _step = 1;
    float _accumulated = 0.0f;
};

}  // namespace tindrel
