/*
 * Turns one decoded request into its reply text. Requests refused by the decoder get their code
 * back at once; the others go down one of three paths: store purchase, request without tables, or
 * request under the lock. On the last two, Dispatch picks the topic class, which works on a copy
 * of the request's handler. A topic ends by returning an Outcome, by throwing Refusal, or by
 * throwing PasswordWorkNeeded, which makes Answer compute the hash and run the topic again from
 * the start. Outcomes and refusals both leave through Write.
 */
#include "local-backend/service/BackendService.h"

#include <optional>
#include <utility>

#include "local-backend/service/AccountRequests.h"
#include "local-backend/service/CardRequests.h"
#include "local-backend/service/OfferRequests.h"
#include "local-backend/service/ProgressRequests.h"
#include "local-backend/service/QuestRequests.h"
#include "local-backend/service/RankingRequests.h"
#include "local-backend/service/RequestHandler.h"
#include "local-backend/service/ServerRequests.h"
#include "local-backend/service/StoreRequests.h"
#include "local-backend/service/Tournament.h"
#include "local-backend/service/WalletRequests.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

// The server's clock, its version and the test requests: nothing to read, so
// no lock and no transaction.
bool TouchesNoTable(RequestType type) {
    // The default sends a type not listed here through the lock and a transaction, so a new
    // request type that reads tables needs no change in this switch.
    switch (type) {
        case RequestType::Time:
        case RequestType::ClientAcutalVersion:
        case RequestType::KeepAlive:
        case RequestType::FailedRequest:
        case RequestType::FailNext: return true;
        default: return false;
    }
}

// Each request type to the topic that answers it.
Outcome Dispatch(RequestHandler& request, RequestType type, bool needsToken, Database& db,
                 const ServiceSettings& settings, std::int64_t now) {
    // Before the player is read, so that a reward paid by the closing is in its balances,
    // and before any spending, which then counts in the tournament of its own time.
    if (needsToken) Tournaments(db, settings.Tournament).CloseEnded(now);
    // Runs ahead of the switch because each topic object is constructed from this handler:
    // whatever authentication stored in it has to be there before the copy is made. Types without
    // a token, sign-in for instance, skip both this and the closing of tournaments.
    if (needsToken) request.Authenticate();
    using R = RequestType;
    switch (type) {
        case R::Authorization: return AccountRequests(request).EmailLogin();
        case R::Register: return AccountRequests(request).Register();
        case R::TaskList: return QuestRequests(request).TaskList();
        case R::TaskComplete: return QuestRequests(request).TaskComplete();
        case R::CompletedTasks: return QuestRequests(request).CompletedTasks();
        case R::TokenValidation: return AccountRequests(request).TokenValidation();
        case R::FailedRequest: return ServerRequests(request).FailedRequest();
        case R::FailNext: return ServerRequests(request).FailNext();
        case R::Exchange: return QuestRequests(request).ExchangeList();
        case R::ExchangeComplete: return QuestRequests(request).CompleteExchange();
        case R::Spin: return WalletRequests(request).SpinWheel();
        case R::DeviceAuthorization: return AccountRequests(request).DeviceLogin();
        case R::CompleteAchievement: return QuestRequests(request).CompleteAchievement();
        case R::SpinRewards: return WalletRequests(request).SpinStats();
        case R::Achievements: return QuestRequests(request).AchievementsList();
        case R::ExchangeHardToValtor: return WalletRequests(request).ExchangeHardToValtor();
        case R::CompletedAchievements: return QuestRequests(request).CompletedAchievements();
        case R::Time: return ServerRequests(request).Time();
        case R::ClientAcutalVersion: return ServerRequests(request).ClientVersion();
        case R::ChangeNickname: return AccountRequests(request).ChangeNickname();
        case R::ShareScore: return RankingRequests(request).ShareScore();
        case R::Leaderboard: return RankingRequests(request).Leaderboard();
        case R::HardCurrencyLeaderboard: return RankingRequests(request).HardLeaderboard();
        case R::DepositFromSiteToGame: return WalletRequests(request).Deposit();
        case R::ApplicationSettings: return ProgressRequests(request).ApplicationSettings();
        // Both kinds of saving share one method and differ just in the name passed here.
        case R::SaveProgress: return ProgressRequests(request).SaveProgress("user_progress");
        case R::SaveTutorialProgress: return ProgressRequests(request).SaveProgress("tutorial_progress");
        case R::RetrieveProgress: return ProgressRequests(request).RetrieveProgress();
        case R::GetAdventureMapStats: return ProgressRequests(request).MapStats();
        case R::AdventureMapLevelUp: return ProgressRequests(request).AdventureMapLevelUp();
        case R::GetAvailableMemberships: return RankingRequests(request).AvailableMemberships();
        case R::GetPreviousTournamentStats: return RankingRequests(request).PreviousTournament();
        case R::RefuseOffer: return OfferRequests(request).RefuseOffer();
        case R::GetOffersAndBonuses: return OfferRequests(request).OffersAndBonuses();
        case R::KeepAlive: return ServerRequests(request).KeepAlive();
        case R::UnlinkDevice: return AccountRequests(request).UnlinkDevice();
        case R::GetCards: return CardRequests(request).Cards();
        case R::UpgradeCard: return CardRequests(request).UpgradeCard();
        case R::GetUsualLootboxUpdateAt: return CardRequests(request).LootboxUpdateAt();
        case R::GetLootboxesInfo: return CardRequests(request).LootboxesInfo();
        case R::OpenLootbox: return CardRequests(request).OpenLootbox();
        case R::GetSiteBalance: return WalletRequests(request).SiteBalance();
        case R::ApplicationInitialization: return AccountRequests(request).ApplicationInitialization();
        case R::GetJackpotPool: return CardRequests(request).JackpotPool();
        case R::GetJackpotWinnersInfo: return CardRequests(request).JackpotWinners();
        case R::GetReferralsList: return AccountRequests(request).ReferralList();
        case R::BuyProduct: return WalletRequests(request).BuyProduct();
        case R::GetNicknameChangePrice: return AccountRequests(request).NicknameChangePrice();
        case R::SetReferrer: return AccountRequests(request).SetReferrer();
    }
    // Reached when a type has no case above. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point out a forgotten one.
    return Fail(ValtorApiErrorCode::UnknownError);
}

// Status is set first and the reply's fields are copied after it, so a reply record must not have
// a field of that name: it would replace the code.
std::string Write(const Outcome& outcome) {
    json::Json out = json::Json::object();
    out["Status"] = outcome.Status.ErrorCode();
    for (auto& [key, value] : outcome.Fields.items()) out[key] = value;
    return json::Dump(out);
}

}  // namespace

// The database and the content pack are held by reference and must outlive the service. The
// throttle reads the member _settings, not the parameter, which has been moved from by then; this
// relies on _settings being declared before _throttle in the class.
BackendService::BackendService(Database& db, const ContentPack& content, ServiceSettings settings,
                               std::function<std::int64_t()> nowMilliseconds, std::uint64_t seed)
    : _db(db),
      _content(content),
      _settings(std::move(settings)),
      _now(std::move(nowMilliseconds)),
      _random(seed),
      _throttle(_settings.Logins) {}

std::string BackendService::Answer(const DecodedRequest& request, std::string_view peer) {
    if (request.Outcome != DecodeOutcome::Accepted) return Write(Fail(request.Code));
    // From here on Row may be null for a store purchase alone, and that branch returns before Row
    // is used.
    if (request.Row == nullptr && !request.IsStorePurchase) return Write(Fail(request.Code));
    if (request.IsStorePurchase) {
        // The lock is declared before the transaction, so on leaving the block the transaction is
        // destroyed first, while the lock is still held.
        auto lock = _db.Lock();
        Transaction transaction(_db);
        // The clock is read after the lock is obtained, so time spent waiting for it does not make
        // the request's time stale.
        const std::int64_t now = _now();
        try {
            RequestHandler handler(_db, _content, _settings, now, _random, request, peer, _throttle, nullptr);
            handler.Authenticate();
            Outcome outcome = StoreRequests(handler).Purchase();
            if (outcome.Status.IsSuccess()) transaction.Commit();
            return Write(outcome);
        } catch (const Refusal& refusal) {
            return Write(Fail(refusal.Status));
        }
    }
    const RequestType type = request.Row->Type;
    // A row that needs a token goes on to the locked path even for these types, since
    // authenticating comes with closing ended tournaments, which works on the database.
    if (TouchesNoTable(type) && !request.Row->NeedsToken) {
        RequestHandler handler(_db, _content, _settings, _now(), _random, request, peer, _throttle, nullptr);
        // The zero stands in for the time: Dispatch uses it just to close tournaments, which the
        // false before it turns off.
        return Write(Dispatch(handler, type, false, _db, _settings, 0));
    }
    // A request that needs a hash is answered twice: once to learn which
    // (nothing of it kept), and again with the hash made outside the lock. A
    // stored password changed in between asks again, a few times at most.
    constexpr int MaxAnswers = 4;
    // Empty on the first answer, so the handler gets a null pointer; later answers get the work
    // finished at the end of the previous round.
    std::optional<PasswordWork> work;
    // A registration that needs one hash takes two rounds: answer 0 throws and the hash is made,
    // answer 1 finds it and returns. If four answers in a row ask for work, the loop ends and the
    // request fails.
    for (int answer = 0; answer < MaxAnswers; ++answer) {
        // The try encloses the lock and the transaction, so both are already gone when a catch
        // body runs. Moving them outside would keep the database locked during the hashing below.
        try {
            auto lock = _db.Lock();
            Transaction transaction(_db);
            std::int64_t now = _now();
            RequestHandler handler(_db, _content, _settings, now, _random, request, peer, _throttle,
                                   work ? &*work : nullptr);
            Outcome outcome = Dispatch(handler, type, request.Row->NeedsToken, _db, _settings, now);
            // A failed Outcome gets no commit either, so a topic may return an error after it has
            // already written something.
            if (outcome.Status.IsSuccess()) transaction.Commit();
            return Write(outcome);
        } catch (const Refusal& refusal) {
            return Write(Fail(refusal.Status));
        } catch (PasswordWorkNeeded& needed) {
            // Caught by non-const reference so that the work can be moved out of the exception.
            work = std::move(needed.Work);
        }
        // Work is set at this point, because the other ways out of the try return. Against present
        // means a password to check against a stored one; absent means a new password to hash.
        if (work->Against) {
            work->Matches = _settings.Passwords.Verify(work->Password, *work->Against);
        } else {
            work->Made = _settings.Passwords.Hash(work->Password);
        }
    }
    return Write(Fail(ValtorApiErrorCode::CantCreateTransaction));
}

}  // namespace tindrel::localbackend
