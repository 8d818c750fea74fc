#pragma once

#include <string_view>

namespace tindrel {

// Every key the game keeps on the phone, in one place, so no two features can
// collide on a key by accident. Keys are case-sensitive and used exactly as written.
struct StoredKeys {
    static constexpr std::string_view LastAlertId = "notification.lastid";
    static constexpr std::string_view OfflineEarningAlertIds = "notification.offlineearning";
    static constexpr std::string_view FreeSpinsAvailableAlertIds = "notification.freespins";
    static constexpr std::string_view TaskUpdatedAlertIds = "notification.taskupdated";
    static constexpr std::string_view TournamentClosingAlertIds = "notification.tournamentclosing";
    static constexpr std::string_view Siteauthorize = "game.siteauthorize";
    static constexpr std::string_view DataProfile = "player.dataprofile";
    static constexpr std::string_view PrivacyPolicy = "player.privacypolicy";
    static constexpr std::string_view OfflineTime = "game.offlinetime";
    static constexpr std::string_view CompletedTutorials = "game.completedtutorials";
    static constexpr std::string_view OfferShowTime = "game.offer";
    static constexpr std::string_view Settings = "game.settings";
    static constexpr std::string_view AdsLimit = "game.adslimit";
    static constexpr std::string_view SpeedBoostAdsLimit = "game.speedboostadslimit";
    static constexpr std::string_view RateUs = "player.rateusshowntime";
    static constexpr std::string_view RateUsRejected = "player.rateusrejected";
    static constexpr std::string_view ProgressIsRestored = "player.isprogressrestored";
    static constexpr std::string_view OfferExpirationTime = "OfferExpirationTimes";
    static constexpr std::string_view OfferAppearanceCooldowns = "OfferAppearanceCooldowns";
    static constexpr std::string_view DayEvents = "DayEvents";
    static constexpr std::string_view AllTimeEvents = "AllTimeEvents";
    static constexpr std::string_view DayEnd = "GameEvents.End";
    static constexpr std::string_view UnitBuyTutorialAppearance = "game.UnitBuyTutorial";
    static constexpr std::string_view NextAdAppearance = "NextAdAppearance";

    // Where a save document that could not be read is kept, so that the next save
    // (which writes a fresh profile under DataProfile) cannot destroy the player's
    // only copy. Written once; a later unreadable document never replaces it.
    static constexpr std::string_view DataProfileUnreadable = "player.dataprofile.unreadable";
};

}  // namespace tindrel
