/*
 * Ties each ranking controller to a window type and gives that window its name, the same text
 * InstallRankingScreens passes when it binds the view.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/rankings/LastTournamentController.h"
#include "ui/shop/rankings/LeaderboardController.h"
#include "ui/shop/rankings/ValtorLeaderboardController.h"

namespace tindrel {

class LeaderboardWindow final : public WindowOf<LeaderboardController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Leaderboard"; }
};

class ValtorLeaderboardWindow final : public WindowOf<ValtorLeaderboardController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ValtorLeaderboard"; }
};

// Unlike the two boards it is also an IPopUp; the tournament screen's last-tournament button asks
// for it.
class LastTournamentWindow final : public WindowOf<LastTournamentController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LastTournament"; }
};

}  // namespace tindrel
