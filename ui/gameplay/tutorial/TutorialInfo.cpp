#include "ui/gameplay/tutorial/TutorialInfo.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/persistence/ProgressManager.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

TutorialInfo::TutorialInfo(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ITutorialSaveService> saves,
                           std::shared_ptr<ProgressManager> progress, std::shared_ptr<ITutorialSaveLoader> loader,
                           std::shared_ptr<IHolder<TutorialSaveVo>> held)
    : _signalBus(std::move(signalBus)),
      _saves(std::move(saves)),
      _progress(std::move(progress)),
      _loader(std::move(loader)),
      _held(std::move(held)) {}

void TutorialInfo::Initialize() {
    _complete = SubscribeTotal<SignalTutorialComplete>(*_signalBus, "TutorialInfo",
                                                       [this](const SignalTutorialComplete& signal) { Record(signal.Name); });
}

void TutorialInfo::Dispose() { _complete.Dispose(); }

void TutorialInfo::Record(const std::string& name) {
    _saves->AddCompleted(name);
    _saves->Save();
    // The phone's copies go with the backend's: the list and the profile it
    // belongs to, so a restart never finds one ahead of the other.
    _loader->Save(_held->GetObject(), false);
    _progress->Save(true);
    _progress->Save(false);
}

}  // namespace tindrel
