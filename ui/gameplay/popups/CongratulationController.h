#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/PopUpViews.h"

namespace tindrel {
class IIconsDatabase;
class ISoundsPoolManager;
struct SignalRewardClaim;

// The reward just paid by a task, referral or spin: its picture and text, and a
// Claim that goes back. The reward services open it.
class CongratulationController final : public UiController<CongratulationView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<CongratulationView, di::SignalBus, IIconsDatabase, ISoundsPoolManager>;

    CongratulationController(std::shared_ptr<CongratulationView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<ISoundsPoolManager> sounds);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;

private:
    void OnRewardClaim(const SignalRewardClaim& signal);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ISoundsPoolManager> _sounds;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
