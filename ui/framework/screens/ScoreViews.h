#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Inject.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/screens/CurrencyObserverView.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::engine {
class IApplication;
}

namespace tindrel {

class ScoreCounterRunner;

// The score bars: the currency amounts at the top of most windows and the
// buttons beside them. Their screens live in content/screens under the view's
// name without "View". Each amount is a node with a text, counted by its
// CurrencyObserverView on the scene's fixed steps.
class CurrencyScreenView : public ScreenView {
public:
    using Deps = di::Inject<engine::IApplication, ScoreCounterRunner>;

protected:
    CurrencyScreenView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                       std::shared_ptr<ScoreCounterRunner> runner);

    // The amount at the path; a path without a text fails at bind time, as a missing one does.
    std::unique_ptr<CurrencyObserverView> ObserverAt(std::string_view path);

private:
    std::shared_ptr<engine::IApplication> _application;
    std::shared_ptr<ScoreCounterRunner> _runner;
};

class AScoreView : public CurrencyScreenView {
public:
    const std::unique_ptr<CurrencyObserverView> HardCurrency;
    ui::Button& BuyHard;
    ui::Button& BuyStatus;
    const std::shared_ptr<LocalizedText> StatusName;
    ui::Image& StatusIcon;
    ui::Node& Status;

protected:
    AScoreView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
               std::shared_ptr<ScoreCounterRunner> runner);
};

class ScoreView final : public AScoreView {
public:
    ScoreView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
              std::shared_ptr<ScoreCounterRunner> runner);

    const std::unique_ptr<CurrencyObserverView> SoftCurrency;
};

class ScoreGameplayHudView final : public AScoreView {
public:
    ScoreGameplayHudView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                         std::shared_ptr<ScoreCounterRunner> runner);

    ui::Button& Career;
    const std::shared_ptr<LocalizedText> Level;
    ui::Slider& Experience;
    const std::shared_ptr<LocalizedText> NickName;
    // The burst over the level bar when experience arrives.
    const std::shared_ptr<ui::ParticleSystem> ParticleSystem;
};

class AllCurrenciesScoreView final : public CurrencyScreenView {
public:
    AllCurrenciesScoreView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                           std::shared_ptr<ScoreCounterRunner> runner);

    const std::unique_ptr<CurrencyObserverView> SoftCurrency;
    const std::unique_ptr<CurrencyObserverView> ScienceCurrency;
    ui::Button& BuyScience;
    const std::unique_ptr<CurrencyObserverView> HardCurrency;
    ui::Button& BuyHard;
};

}  // namespace tindrel
