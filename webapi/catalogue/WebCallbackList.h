#pragma once

// The client's callback operations, each once, in slot order:
//   CODED(Name, Reply)    void Name(const Reply& reply, ValtorApiErrorCode errorCode)
//   UNCODED(Name, Reply)  void Name(const Reply& reply)  (the time reply comes without a code)
// The interface, every callback set and the catalogue's names expand these lists.
#define TINDREL_WEB_CALLBACKS(CODED, UNCODED) \
    CODED(OnAuthorization, AuthorizationReply) \
    CODED(OnTokenValidation, TokenValidationReply) \
    CODED(OnTaskList, TasksReply) \
    CODED(OnTaskComplete, TaskCompleteReply) \
    CODED(OnCompletedTasks, CompletedTasksReply) \
    CODED(OnExchange, ExchangeReply) \
    CODED(OnExchangeComplete, ExchangeCompleteReply) \
    CODED(OnSpin, SpinReply) \
    CODED(OnDeviceAuthorization, DeviceAuthorizationReply) \
    CODED(OnCompleteAchievement, CompleteAchievementReply) \
    CODED(OnSpinRewards, SpinStatsReply) \
    CODED(OnAchievements, AchievementsReply) \
    CODED(OnExchangeHardToValtor, ExchangeHardToValtorReply) \
    CODED(OnCompletedAchievements, CompletedAchievementsReply) \
    UNCODED(OnTime, TimeReply) \
    CODED(OnKeepAlive, KeepAliveReply) \
    CODED(OnClientActualVersion, ClientActualVersionReply) \
    CODED(OnNicknameChange, NicknameChangeReply) \
    CODED(OnScoreShare, ScoreShareReply) \
    CODED(OnLeaderboard, LeaderboardReply) \
    CODED(OnHardCurrencyLeaderboard, HardCurrencyLeaderboardReply) \
    CODED(OnDepositFromSiteToGame, DepositFromSiteToGameReply) \
    CODED(OnRegister, RegisterReply) \
    CODED(OnApplicationSettings, ApplicationSettingsReply) \
    CODED(OnSaveProgress, SaveProgressReply) \
    CODED(OnSaveTutorialProgress, SaveTutorialProgressReply) \
    CODED(OnRetrieveProgress, RetrieveProgressReply) \
    CODED(OnGetAdventureMapStats, GetAdventureMapStatsReply) \
    CODED(OnAdventureMapLevelUp, AdventureMapLevelUpReply) \
    CODED(OnGetAvailableMemberships, AvailableMembershipsReply) \
    CODED(OnGetPreviousTournamentStats, PreviousTournamentStatsReply) \
    CODED(OnRefuseOffer, RefuseOfferReply) \
    CODED(OnGetOffersAndBonuses, GetOffersAndBonusesReply) \
    CODED(OnUnlinkDevice, UnlinkDeviceReply) \
    CODED(OnGetCards, GetCardsReply) \
    CODED(OnUpgradeCard, UpgradeCardReply) \
    CODED(OnGetUsualLootboxUpdateAt, GetUsualLootboxUpdateAtReply) \
    CODED(OnGetLootboxesInfo, GetLootboxesInfoReply) \
    CODED(OnOpenLootbox, OpenLootboxReply) \
    CODED(OnGetSiteBalance, GetSiteBalanceReply) \
    CODED(OnApplicationInitialization, ApplicationInitializationReply) \
    CODED(OnGetJackpotPool, GetJackpotPoolReply) \
    CODED(OnGetJackpotWinnersInfo, GetJackpotWinnersInfoReply) \
    CODED(OnGetReferralList, GetReferralListReply) \
    CODED(OnBuyProduct, BuyProductReply) \
    CODED(OnGetNicknameChangePrice, GetNicknameChangePriceReply) \
    CODED(OnSetReferrer, SetReferrerReply)

// The callbacks of the backend's two test requests, in slot order:
//   CODED(Name, Reply)  as above
//   BARE(Name)          void Name()
#define TINDREL_TEST_WEB_CALLBACKS(CODED, BARE) \
    CODED(OnFailed, FailedReply) \
    BARE(OnFailNext)

// The declarations the interfaces and the callback sets expand the lists with.
#define TINDREL_WEB_CALLBACK_CODED_SLOT(Name, Reply) virtual void Name(const Reply& reply, ValtorApiErrorCode errorCode) = 0;
#define TINDREL_WEB_CALLBACK_UNCODED_SLOT(Name, Reply) virtual void Name(const Reply& reply) = 0;
#define TINDREL_WEB_CALLBACK_BARE_SLOT(Name) virtual void Name() = 0;
#define TINDREL_WEB_CALLBACK_CODED_OVERRIDE(Name, Reply) void Name(const Reply& reply, ValtorApiErrorCode errorCode) override;
#define TINDREL_WEB_CALLBACK_UNCODED_OVERRIDE(Name, Reply) void Name(const Reply& reply) override;
#define TINDREL_WEB_CALLBACK_BARE_OVERRIDE(Name) void Name() override;
#define TINDREL_WEB_CALLBACK_OVERRIDES \
    TINDREL_WEB_CALLBACKS(TINDREL_WEB_CALLBACK_CODED_OVERRIDE, TINDREL_WEB_CALLBACK_UNCODED_OVERRIDE)
#define TINDREL_TEST_WEB_CALLBACK_OVERRIDES \
    TINDREL_TEST_WEB_CALLBACKS(TINDREL_WEB_CALLBACK_CODED_OVERRIDE, TINDREL_WEB_CALLBACK_BARE_OVERRIDE)
