#pragma once

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/catalogue/WebCallbackList.h"
#include "webapi/records/AchievementsReply.h"
#include "webapi/records/AdventureMapLevelUpReply.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/ApplicationSettingsReply.h"
#include "webapi/records/AuthorizationReply.h"
#include "webapi/records/AvailableMembershipsReply.h"
#include "webapi/records/BuyProductReply.h"
#include "webapi/records/ClientActualVersionReply.h"
#include "webapi/records/CompleteAchievementReply.h"
#include "webapi/records/CompletedAchievementsReply.h"
#include "webapi/records/CompletedTasksReply.h"
#include "webapi/records/DepositFromSiteToGameReply.h"
#include "webapi/records/DeviceAuthorizationReply.h"
#include "webapi/records/ExchangeCompleteReply.h"
#include "webapi/records/ExchangeHardToValtorReply.h"
#include "webapi/records/ExchangeReply.h"
#include "webapi/records/GetAdventureMapStatsReply.h"
#include "webapi/records/GetCardsReply.h"
#include "webapi/records/GetJackpotPoolReply.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"
#include "webapi/records/GetLootboxesInfoReply.h"
#include "webapi/records/GetNicknameChangePriceReply.h"
#include "webapi/records/GetOffersAndBonusesReply.h"
#include "webapi/records/GetReferralListReply.h"
#include "webapi/records/GetSiteBalanceReply.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"
#include "webapi/records/KeepAliveReply.h"
#include "webapi/records/LeaderboardReply.h"
#include "webapi/records/NicknameChangeReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/records/PreviousTournamentStatsReply.h"
#include "webapi/records/RefuseOfferReply.h"
#include "webapi/records/RegisterReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/records/SaveProgressReply.h"
#include "webapi/records/SaveTutorialProgressReply.h"
#include "webapi/records/ScoreShareReply.h"
#include "webapi/records/SetReferrerReply.h"
#include "webapi/records/SpinReply.h"
#include "webapi/records/SpinStatsReply.h"
#include "webapi/records/TaskCompleteReply.h"
#include "webapi/records/TasksReply.h"
#include "webapi/records/TimeReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/records/UnlinkDeviceReply.h"
#include "webapi/records/UpgradeCardReply.h"

namespace tindrel {

// The client's callback set: one operation per reply, called on the main thread
// once the exchange has finished. The reply is never absent: fields the backend
// did not send hold their defaults. Only the time reply comes without a code.
class IWebCallbacks {
public:
    virtual ~IWebCallbacks() = default;

    TINDREL_WEB_CALLBACKS(TINDREL_WEB_CALLBACK_CODED_SLOT, TINDREL_WEB_CALLBACK_UNCODED_SLOT)
};

}  // namespace tindrel
