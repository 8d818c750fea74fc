#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/rankings/RankingViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IIconsDatabase;
struct PreviousTournamentStatsReply;

// The previous tournament's final ranking with each place's reward; the rows
// fill when the results arrive, which may be after the pop-up opened.
class LastTournamentController final : public UiController<LastTournamentView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LastTournamentView, di::SignalBus, IIconsDatabase>;

    LastTournamentController(std::shared_ptr<LastTournamentView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<IIconsDatabase> icons);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    void SpawnLeaderPlaces(const PreviousTournamentStatsReply& reply);

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _icons;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
