/*
 * Registers the three ranking screens in the scene's container. Each screen is bound in the same
 * three steps: the factories of its rows, the controller with its view, and the window that wraps
 * the controller.
 */
#include "ui/shop/rankings/RankingScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "backend/membership/StatusManager.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/ILeaderboardSettingDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/rankings/RankingWindows.h"

namespace tindrel {

void InstallRankingScreens(di::Container& scene) {
    // LeaderboardController takes a row factory in its constructor, because it creates the pinned
    // row itself.
    BindItemFactory<LeaderboardItemFactory>(scene, "LeaderboardItem");
    UiBindExtensions::BindUiView<LeaderboardController, LeaderboardView>(scene, "Leaderboard");
    BindWindow<LeaderboardWindow>(scene);

    // The tournament has two kinds of row, ranking places and reward infos, so it needs two
    // factories; the controller's constructor asks only for the one that makes ranking rows.
    BindItemFactory<ValtorLeaderboardItemFactory>(scene, "ValtorLeaderboardItem");
    BindItemFactory<ValtorLeaderboardRewardInfoFactory>(scene, "ValtorLeaderboardRewardInfo");
    UiBindExtensions::BindUiView<ValtorLeaderboardController, ValtorLeaderboardView>(scene, "ValtorLeaderboard");
    BindWindow<ValtorLeaderboardWindow>(scene);

    // LastTournamentController has no pinned row and takes no factory; it reaches its rows only
    // through the view's collection.
    BindItemFactory<LastTournamentItemFactory>(scene, "LastTournamentItem");
    UiBindExtensions::BindUiView<LastTournamentController, LastTournamentView>(scene, "LastTournament");
    BindWindow<LastTournamentWindow>(scene);
}

}  // namespace tindrel
