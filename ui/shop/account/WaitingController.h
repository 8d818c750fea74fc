#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

struct SignalAdInterstitial;
struct SignalAdVideo;

// The blocking wait: opened while a backend answer or an advert is pending and
// closed by the first answer that comes while it is the top window. A wait
// covered by another window stays until a later answer finds it on top.
class WaitingController final : public UiController<WaitingView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<WaitingView, di::SignalBus>;

    static constexpr const char* WindowType = "WaitingWindow";

    WaitingController(std::shared_ptr<WaitingView> view, std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void OnCloseWaitingWindow();
    void OnAdVideo(const SignalAdVideo& signal);
    void OnAdInterstitial(const SignalAdInterstitial& signal);

private:
    template <class TSignal>
    void CloseOn();

    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
