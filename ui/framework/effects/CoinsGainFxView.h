#pragma once

#include <memory>
#include <string>

#include "ui/framework/effects/AFxView.h"

namespace tindrel::ui {
class Animator;
class Text;
}  // namespace tindrel::ui

namespace tindrel {

// The amount a lap earned, floating over the finish line.
class CoinsGainFxView final : public AFxView {
public:
    static constexpr const char* CoinsGainState = "CoinsGain";
    static constexpr const char* CritCoinsGainState = "CritCoinsGain";

    // `animator` plays the "CoinsGain" and "CritCoinsGain" states; the node
    // itself holds the amount's text.
    CoinsGainFxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::Animator> animator);

    void Play() override;
    void Stop() override;

    void SetValueText(const std::string& text);
    // Chooses the state the next PlayAnimation plays.
    void SetCrit(bool crit);
    void PlayAnimation();

    ui::Animator& Animator() const { return *_animator; }
    const std::string& ValueText() const;

private:
    std::shared_ptr<ui::Animator> _animator;
    ui::Text* _valueText;
    int _animationName;
};

}  // namespace tindrel
