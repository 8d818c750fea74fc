/*
 * Builds the score bar views by binding nodes, texts and widgets by their path under the screen's
 * root, all during construction. The common base keeps the application and the counter runner, and
 * ObserverAt passes them to every amount. Derived constructors may call ObserverAt in their member
 * initializers because their base class is complete by then. The paths must match the screen's
 * node tree, so a node renamed there has to be renamed here as well.
 */
#include "ui/framework/screens/ScoreViews.h"

#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/screens/ScoreCounterRunner.h"

namespace tindrel {

namespace {

// With no emission over time, the single burst of 16 at time 0 is the whole effect. Its particles
// live 0.5 seconds, as long as the effect itself lasts.
ui::ParticleSettings LevelBurst() {
    ui::ParticleSettings settings;
    settings.Duration = 0.5f;
    settings.Looping = false;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, 16}};
    settings.StartLifetime = 0.5f;
    settings.StartColor[0] = 1.0f;
    settings.StartColor[1] = 0.83f;
    settings.StartColor[2] = 0.3f;
    return settings;
}

}  // namespace

CurrencyScreenView::CurrencyScreenView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                                       std::shared_ptr<ScoreCounterRunner> runner)
    : ScreenView(std::move(root)), _application(std::move(application)), _runner(std::move(runner)) {
    // The parameters have been moved from, so the checks read the members. They run before any
    // derived initializer reaches ObserverAt, which dereferences the runner.
    if (!_application) core::ThrowArgumentNullException("application");
    if (!_runner) core::ThrowArgumentNullException("runner");
}

// The node and the text are taken from the same path. The application pointer is copied, not
// moved, because one view calls this several times: ScoreView twice, AllCurrenciesScoreView three
// times.
std::unique_ptr<CurrencyObserverView> CurrencyScreenView::ObserverAt(std::string_view path) {
    return std::make_unique<CurrencyObserverView>(BindNode(path), Bind<ui::Text>(path), _application, *_runner);
}

AScoreView::AScoreView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                       std::shared_ptr<ScoreCounterRunner> runner)
    : CurrencyScreenView(std::move(root), std::move(application), std::move(runner)),
      HardCurrency(ObserverAt("HardCurrency/Amount")),
      BuyHard(Bind<ui::Button>("HardCurrency/BuyHard")),
      BuyStatus(Bind<ui::Button>("Status/BuyStatus")),
      StatusName(BindText("Status/StatusName")),
      StatusIcon(Bind<ui::Image>("Status/StatusIcon")),
      Status(BindNode("Status")) {}

ScoreView::ScoreView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                     std::shared_ptr<ScoreCounterRunner> runner)
    : AScoreView(std::move(root), std::move(application), std::move(runner)),
      SoftCurrency(ObserverAt("SoftCurrency/Amount")) {}

// The level, experience and nickname sit below the Career button's node. The particle system has
// no path: it is created here, and ScoreGameplayHudController adds it to the stage's animations.
ScoreGameplayHudView::ScoreGameplayHudView(std::shared_ptr<ui::Node> root,
                                           std::shared_ptr<engine::IApplication> application,
                                           std::shared_ptr<ScoreCounterRunner> runner)
    : AScoreView(std::move(root), std::move(application), std::move(runner)),
      Career(Bind<ui::Button>("Career")),
      Level(BindText("Career/Level")),
      Experience(Bind<ui::Slider>("Career/Experience")),
      NickName(BindText("Career/NickName")),
      ParticleSystem(std::make_shared<ui::ParticleSystem>(LevelBurst())) {}

// This view skips AScoreView and so has no status parts; it binds the hard currency itself, under
// the same paths.
AllCurrenciesScoreView::AllCurrenciesScoreView(std::shared_ptr<ui::Node> root,
                                               std::shared_ptr<engine::IApplication> application,
                                               std::shared_ptr<ScoreCounterRunner> runner)
    : CurrencyScreenView(std::move(root), std::move(application), std::move(runner)),
      SoftCurrency(ObserverAt("SoftCurrency/Amount")),
      ScienceCurrency(ObserverAt("ScienceCurrency/Amount")),
      BuyScience(Bind<ui::Button>("ScienceCurrency/BuyScience")),
      HardCurrency(ObserverAt("HardCurrency/Amount")),
      BuyHard(Bind<ui::Button>("HardCurrency/BuyHard")) {}

}  // namespace tindrel
