/*
 * Declares the controller of the score leaderboard, which holds two things between replies: the
 * player's last known place and the pinned row that shows it. Initialize creates the row and
 * subscribes, replies then flow through SpawnLeaderPlaces to SetMyPlace and the list, and Dispose
 * ends the subscriptions.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/rankings/RankingViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Forward declarations are enough here, since the class only holds shared pointers and takes
// references; the source file includes the full types.
class IIconsDatabase;
class PlayerProfile;
struct LeaderboardReply;

// The score leaderboard: refilled by every board reply, on screen or not, with
// the player's own place pinned under the list and shown as the cup number.
class LeaderboardController final : public UiController<LeaderboardView>,
                                    public di::IInitializable,
                                    public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LeaderboardView, di::SignalBus, IIconsDatabase, IFactory<LeaderboardItemView>, PlayerProfile>;

    LeaderboardController(std::shared_ptr<LeaderboardView> view, std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<IFactory<LeaderboardItemView>> factory,
                          std::shared_ptr<PlayerProfile> profile);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    void SpawnLeaderPlaces(const LeaderboardReply& reply);
    void CreateMyPlace();
    // Expects CreateMyPlace to have run and _myPlace to be up to date, as it passes both on.
    void SetMyPlace(const LeaderboardPlace& place);

    const std::shared_ptr<LeaderboardItemView>& MyLeaderboardItem() const { return _myLeaderboardItem; }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<IFactory<LeaderboardItemView>> _factory;
    std::shared_ptr<PlayerProfile> _profile;
    // The player's place from the latest reply, or -1 when it had none.
    int32_t _myPlace = -1;
    // Null until CreateMyPlace has run.
    std::shared_ptr<LeaderboardItemView> _myLeaderboardItem;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
