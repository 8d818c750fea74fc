#include "startup/headless/HeadlessGameInstaller.h"

#include <memory>
#include <optional>
#include <string>

#include "economy/hints/ITouchInput.h"
#include "economy/locations/IResourcesLoader.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "platform/di/Container.h"
#include "ui/gameplay/tutorial/TutorialInstaller.h"

namespace tindrel {

namespace {

class NoTouches final : public ITouchInput {
public:
    int TouchCount() const override { return 0; }
};

// No location art is loaded: every location keeps the screens' own pictures
// and gets the same plain colours for its track places and finish line.
class NoResources final : public IResourcesLoader {
public:
    // The location name is ignored; fields not set below keep the defaults of LocationStyleVo.
    LocationStyleVo LoadLocationStyle(const std::string&) override {
        LocationStyleVo style;
        style.TrackPlaceColor = Color{1.0f, 0.84f, 0.3f, 1.0f};
        style.FinishColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
        return style;
    }
    void UnloadUnusedAssets() override {}
};

// With the tutorial skipped, no tutorial ever runs.
class NoTutorialRunning final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return std::nullopt; }
};

// Pairs with NoTutorialRunning: one says the tutorial is done, the other that no step is current,
// so the two answers agree.
class CompletedTutorial final : public ITutorialController {
public:
    bool IsTutorialComplete() const override { return true; }
    bool StartTutorial(const std::string&) override { return true; }
};

// Creates the object at once, not at the first look-up. The cast makes the pointer's type the
// contract's, and the compiler rejects an Impl that is unrelated to it.
template <class Contract, class Impl>
void BindNew(di::Container& container) {
    container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(std::make_shared<Impl>()));
}

}  // namespace

void BindHeadlessScreens(di::Container& container) {
    BindNew<ITouchInput, NoTouches>(container);
    BindNew<IResourcesLoader, NoResources>(container);
}

void BindCompletedTutorial(di::Container& container) {
    BindNew<ITutorialController, CompletedTutorial>(container);
    BindNew<ITutorialInfoManager, NoTutorialRunning>(container);
}

void BindNoTutorialRunning(di::Container& container) { BindNew<ITutorialInfoManager, NoTutorialRunning>(container); }

void HeadlessGameInstaller::InstallBindings(di::Container& container) {
    BindHeadlessScreens(container);
    if (_skipTutorial) {
        BindCompletedTutorial(container);
    } else {
        InstallTutorial(container);
    }
}

}  // namespace tindrel
