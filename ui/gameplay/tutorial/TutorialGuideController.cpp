/*
 * Fills the tutorial's message window with the text of the running step and passes its close click
 * on as a back signal. Show reads the current step at each opening, so the text is not kept up to
 * date while the window stays open.
 */
#include "ui/gameplay/tutorial/TutorialGuideController.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "TutorialGuideController";
}

TutorialGuideController::TutorialGuideController(std::shared_ptr<TutorialGitView> view,
                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<ITutorialInfoManager> tutorialInfo,
                                                 std::shared_ptr<ILocalizationProvider> localizationProvider,
                                                 std::shared_ptr<IGameContentDatabase> gameContentDatabase)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _tutorialInfo(std::move(tutorialInfo)),
      _localizationProvider(std::move(localizationProvider)),
      _gameContentDatabase(std::move(gameContentDatabase)) {}

void TutorialGuideController::Initialize() {
    // The click does not hide the view itself; it only fires the back signal and leaves the
    // closing to whoever handles it.
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void TutorialGuideController::Dispose() { _disposable.Dispose(); }

void TutorialGuideController::Show() {
    const auto current = _tutorialInfo->CurrentTutorial();
    if (!current) {
        core::Log::Warning(Tag, "The message is shown while no tutorial runs");
    } else {
        // The window opens from the window stack's signal: a step without its text shows none, logged.
        try {
            // The tutorial "WithdrawalIntro" at its step "Intro" gives the key
            // "WithdrawalIntro.Intro".
            const std::string key = current->Tutorial + "." + current->Step;
            std::string text = _localizationProvider->Find(key);
            // Only this step has a value put into its text: the content database's unit level for
            // withdrawal.
            if (current->Tutorial == "WithdrawalIntro" && current->Step == "Intro") {
                text = core::Format(text, {_gameContentDatabase->GetContentUnitLevel(GameContentType::Withdrawal)});
            }
            View->Message->SetText(text);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("The step's message is left out: ") + error.what());
            // The view is reused between openings, so without this the message of an earlier step
            // could stay on screen.
            View->Message->SetText("");
        }
    }
    // Outside the branches, so the window opens with the text set, with it emptied after an error,
    // and with it untouched when no tutorial runs.
    View->Show();
}

}  // namespace tindrel
