#pragma once

#include <cstddef>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/JackpotViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IIconsDatabase;
class StatusesDatabase;
struct GetJackpotWinnersInfoReply;
struct Winner;

// The recent jackpot winners, the latest first. Every winners reply refills
// the rows, whether or not the pop-up is on screen; the rows stay between replies.
class JackpotWinnersController final : public UiController<JackpotWinnersView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<JackpotWinnersView, di::SignalBus, StatusesDatabase, IIconsDatabase>;

    // The most rows one reply fills; further winners are left out.
    static constexpr size_t MaxRows = 100;

    JackpotWinnersController(std::shared_ptr<JackpotWinnersView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<StatusesDatabase> statusesDatabase,
                             std::shared_ptr<IIconsDatabase> iconsDatabase);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

private:
    void SpawnJackpotWinners(const GetJackpotWinnersInfoReply& reply);
    void SetItemViewData(JackpotWinnerItemView& row, const Winner& winner);
    void OnCloseClick();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<StatusesDatabase> _statusesDatabase;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
