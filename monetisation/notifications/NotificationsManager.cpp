/*
 * Turns game signals into scheduled phone notifications. The handlers of the four kinds work out a
 * delay and call ScheduleAlert, which looks up the texts, cancels the ids stored for the kind,
 * sends the new alert through SendAlert and stores its id. The id counter and the pending ids are
 * kept in the data service. Initialize has to run first, as it restores the counter and then
 * subscribes; Dispose ends the subscriptions. On wraps each handler so that a standard exception
 * in one does not reach the signal bus.
 */
#include "monetisation/notifications/NotificationsManager.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalFreeSpinsAvailableIn.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalOpenedFromNotification.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "monetisation/notifications/AlertPlace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr std::string_view Tag = "NotificationsWrapper";
constexpr int64_t MillisecondsPerDay = 86'400'000;

// Ties a kind to the key its pending ids are stored under and to the callback data its alerts
// carry. Both are views, so the text behind them must outlive the row, as the static AlertPlace
// constants do.
struct KindRow {
    std::string_view StoredKey;
    std::string_view CallbackData;
};

// A new AlertType needs a case here, or scheduling it throws below before anything is cancelled.
KindRow RowOf(AlertType type) {
    switch (type) {
        case AlertType::FreeSpinsAvailable:
            return {StoredKeys::FreeSpinsAvailableAlertIds, AlertPlace::FreeSpins.Place};
        case AlertType::QuestsUpdated: return {StoredKeys::TaskUpdatedAlertIds, AlertPlace::DailyQuests.Place};
        case AlertType::OffileEarningsMaxedOut:
            return {StoredKeys::OfflineEarningAlertIds, AlertPlace::OfflineEarning.Place};
        case AlertType::TournamentClosing:
            return {StoredKeys::TournamentClosingAlertIds, AlertPlace::TournamentClosing.Place};
    }
    throw core::ArgumentOutOfRangeException("type");
}

// How far from the tournament's end its alert comes, either side, in minutes.
int64_t AbsOffsetMinutes(int32_t offset) { return offset < 0 ? -static_cast<int64_t>(offset) : offset; }

}  // namespace

NotificationsManager::NotificationsManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> data,
                                           std::shared_ptr<ILocalizationProvider> localization,
                                           std::shared_ptr<NotificationSettings> settings,
                                           std::shared_ptr<INotificationService> service,
                                           std::shared_ptr<ITimeProvider> time)
    : _signalBus(std::move(signalBus)),
      _data(std::move(data)),
      _localization(std::move(localization)),
      _settings(std::move(settings)),
      _service(std::move(service)),
      _time(std::move(time)) {}

void NotificationsManager::Initialize() {
    _service->Initialize();
    // Restored before Listen, so that no signal can draw an id while the counter still stands at
    // InitialLastId and repeat one from an earlier run.
    if (_data->Has(StoredKeys::LastAlertId)) {
        _lastId = _data->GetInt(StoredKeys::LastAlertId);
        core::Log::Info(Tag, core::Format("Initilize() -> last alert id is: {0}", {_lastId}));
    }
    Listen();
}

// The subscribed lambdas hold a pointer to this manager, so they must be gone before it is.
void NotificationsManager::Dispose() { _disposable.Clear(); }

template <class T, class F>
void NotificationsManager::On(F handler) {
    _disposable += _signalBus->Subscribe<T>([handler = std::move(handler)](const T& signal) {
        try {
            handler(signal);
        } catch (const std::exception& error) {
            core::Log::Error("NotificationsManager", error.what());
        }
    });
}

void NotificationsManager::Listen() {
    On<SignalAppFocus>([this](const SignalAppFocus& s) { OnAppFocus(s.IsFocus); });
    On<SignalScheduleOfflineEarningsNotification>([this](const SignalScheduleOfflineEarningsNotification& s) {
        // The delay counts from the moment of the signal, so this kind needs no clock reading.
        ScheduleAlert(core::TimeSpan::FromSeconds(s.MaxOfflineTime), AlertType::OffileEarningsMaxedOut);
    });
    On<SignalQuestsReply>([this](const SignalQuestsReply&) {
        int64_t now = 0;
        if (!Now(now, "the quests notification")) return;
        // Cuts the time to whole days and adds one, which gives the next midnight UTC. At 10:00,
        // 36,000,000 ms into the day, the delay is 50,400,000 ms, or 14 hours; exactly at midnight
        // it is a full day, not zero.
        const int64_t midnight = (now / MillisecondsPerDay + 1) * MillisecondsPerDay;
        ScheduleAlert(core::TimeSpan::FromMilliseconds(midnight - now), AlertType::QuestsUpdated);
    });
    On<SignalFreeSpinsAvailableIn>([this](const SignalFreeSpinsAvailableIn& s) {
        int64_t now = 0;
        if (!Now(now, "the free spins notification")) return;
        ScheduleAlert(core::TimeSpan::FromMilliseconds(s.NextSpintTime.ToUnixMilliseconds() - now),
                      AlertType::FreeSpinsAvailable);
    });
    On<SignalHardCurrencyLeaderboardList>(
        [this](const SignalHardCurrencyLeaderboardList& s) { TryScheduleTournamentClosingAlert(s.Reply.UpdateAt); });
}

// Zero or less counts as not set. The out parameter is written even then, so callers must test the
// result before using it.
bool NotificationsManager::Now(int64_t& now, std::string_view what) const {
    now = _time->NetworkTimeMM().Value();
    if (now > 0) return true;
    core::Log::Warning("NotificationsManager", "The game's clock is not set yet: " + std::string(what) +
                                                   " is not scheduled");
    return false;
}

void NotificationsManager::TryScheduleTournamentClosingAlert(int64_t updateAtMilliseconds) {
    int64_t now = 0;
    if (!Now(now, "the tournament notification")) return;
    const int32_t offset = _settings->TournamentCloseAlertOffsetInMinutes;
    const int64_t absOffset = AbsOffsetMinutes(offset);
    const double totalMinutes = static_cast<double>(updateAtMilliseconds - now) / 60'000.0;
    // With an offset of -120, an end 180 minutes away goes on, while one 120 minutes away or
    // nearer returns, since its alert would be due now or already past. Returning here leaves an
    // earlier alert of this kind pending.
    if (totalMinutes <= static_cast<double>(absOffset)) {
        core::Log::Info("NotificationsManager",
                        core::Format("TryScheduleTournamentClosingAlert(...) -> totalMinutes({0}) < absOffset({1}) -> "
                                     "return",
                                     {totalMinutes, absOffset}));
        return;
    }
    // The sign of the offset picks the side of the end: with -120 and 180 minutes left, the delay
    // is 60 minutes. The offset is widened before multiplying because 35,792 minutes in
    // milliseconds no longer fit an int32_t.
    const int64_t due = updateAtMilliseconds + static_cast<int64_t>(offset) * 60'000;
    ScheduleAlert(core::TimeSpan::FromMilliseconds(due - now), AlertType::TournamentClosing);
}

void NotificationsManager::ScheduleAlert(core::TimeSpan delay, AlertType type) {
    const KindRow row = RowOf(type);
    // Fetched before anything is cancelled, so a kind missing from the settings throws while its
    // earlier alert and stored id are still in place.
    const SimpleNotificationSettings& entry = _settings->Get(type);
    const std::string header = _localization->Find(entry.HeaderKey);
    std::string text = _localization->Find(entry.DescriptionKey);
    // Added to the handler's delay for every kind; a direct call to SendAlert does not get it.
    delay = delay + core::TimeSpan::FromSeconds(_settings->NotificationOffsetInSeconds);
    if (type == AlertType::OffileEarningsMaxedOut) text = core::Format(text, {""});
    if (type == AlertType::TournamentClosing) {
        // Whole hours, rounded down: an offset of -90 gives 1, one of -30 gives 0.
        const int64_t hours = AbsOffsetMinutes(_settings->TournamentCloseAlertOffsetInMinutes) / 60;
        text = core::Format(text, {std::to_string(hours)});
    }

    // The new id overwrites the whole stored list below, so the old ids have to be cancelled
    // first; afterwards nothing would remember them.
    std::vector<int32_t> ids = ParseIds(_data->GetString(row.StoredKey));
    _service->Cancel(ids);
    const int32_t id = SendAlert(delay, header, text, std::string(row.CallbackData));
    _data->SetString(row.StoredKey, std::to_string(id));
    _data->Save();
}

// Neither cancels earlier alerts nor stores the id under a kind, so a direct caller must keep the
// result if it wants to cancel the alert.
int32_t NotificationsManager::SendAlert(core::TimeSpan delay, const std::string& header, const std::string& text,
                                        const std::string& callbackData) {
    const int32_t id = NextId();
    _service->Schedule(id, delay, header, text, callbackData);
    core::Log::Info(Tag, core::Format("SendAlert with id {0}", {id}));
    return id;
}

// Compares with the largest value before adding, because signed overflow is undefined; 2147483647
// is followed by 11.
int32_t NotificationsManager::NextId() {
    // Ids stay positive: past the largest, they start again above the first.
    _lastId = _lastId == INT32_MAX ? InitialLastId + 1 : _lastId + 1;
    _data->SetInt(StoredKeys::LastAlertId, _lastId);
    return _lastId;
}

void NotificationsManager::OnAppFocus(bool isFocus) {
    if (!isFocus) return;
    std::vector<int32_t> ids = ParseIds(_data->GetString(StoredKeys::OfflineEarningAlertIds));
    _service->Cancel(ids);
    _data->SetString(StoredKeys::OfflineEarningAlertIds, "");
    _data->Save();
    const std::optional<std::string> callbackData = _service->GetNotificationCallbackData();
    if (!callbackData) {
        core::Log::Info(Tag, "OnAppFocus(false) -> alertCallbackData is null");
        return;
    }
    core::Log::Info(Tag, "OnAppFocus(true) -> alertCallbackData is: " + *callbackData);
    // Fired last, once the cancelled ids are cleared and saved, so a failing subscriber cannot
    // undo that work.
    _signalBus->Fire(SignalOpenedFromNotification(*callbackData));
}

// For example, "12|x|15" gives 12 and 15 and logs one warning. ScheduleAlert writes a single id,
// which reads back as a list of one.
std::vector<int32_t> NotificationsManager::ParseIds(std::string_view stored) {
    std::vector<int32_t> ids;
    std::size_t start = 0;
    // The last piece moves start to size + 1, which ends the loop; an empty text takes one round
    // and adds nothing.
    while (start <= stored.size()) {
        std::size_t end = stored.find('|', start);
        if (end == std::string_view::npos) end = stored.size();
        const std::string_view piece = stored.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        int32_t id = 0;
        auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Parsing stops without an error at the first character that is not a digit, so "12a" is
        // caught by the end test; 3000000000 is caught by the error code, being too large for
        // int32_t.
        if (error != std::errc() || at != piece.data() + piece.size()) {
            core::Log::Warning("NotificationsManager", "A stored notification id is not a number; it is skipped");
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

}  // namespace tindrel
