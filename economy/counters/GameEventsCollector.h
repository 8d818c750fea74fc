#pragma once

#include <memory>

#include "economy/counters/GameEventManager.h"
#include "foundation/storage/IDataService.h"
#include "platform/core/DateTime.h"
#include "platform/core/IClock.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

struct TasksReply;

// Turns game signals into counts in all three sets, and empties the session and
// day sets when a task list for a later quest day arrives.
class GameEventsCollector final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, GameEventManager, IDataService, core::IClock>;

    GameEventsCollector(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<GameEventManager> gameEventManager,
                        std::shared_ptr<IDataService> dataService, std::shared_ptr<core::IClock> clock);

    void Initialize() override;
    void Dispose() override;

private:
    template <class TSignal, class F>
    void Count(F keyOf);
    void OnTaskList(const TasksReply& reply);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<GameEventManager> _gameEventManager;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<core::IClock> _clock;
    rx::CompositeDisposable _disposable;
    core::DateTime _endDate;
};

}  // namespace tindrel
