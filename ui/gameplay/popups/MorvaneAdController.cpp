/*
 * Decides at scene start whether the advert is due and, if so, puts it in the pop-up queue, then
 * serves its three buttons. The next allowed time is kept as text in the data service, so the
 * pause between adverts outlasts a restart. The "don't show" choice is read from the settings but
 * changed through the advert service.
 */
#include "ui/gameplay/popups/MorvaneAdController.h"

#include <string>
#include <utility>

#include "backend/account/MorvaneAdService.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/SettingsVo.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Culture.h"
#include "platform/core/IClock.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "MorvaneAdController";
// Has to equal the name of the window type bound in the pop-ups installer.
constexpr const char* WindowType = "MorvaneAdWindow";
// Written in one form whatever the device's culture, so another culture reads it back.
constexpr std::string_view IsoPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'";
// Longer texts are no date of ours.
constexpr size_t MaxStoredLength = 64;
}  // namespace

MorvaneAdController::MorvaneAdController(std::shared_ptr<MorvaneAdView> view, std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ISettingsService> settings,
                                         std::shared_ptr<IMorvaneAdService> adService,
                                         std::shared_ptr<UrlSettings> urls, std::shared_ptr<IPopUpQueueService> popUps,
                                         std::shared_ptr<PlayerProfile> profile,
                                         std::shared_ptr<IDataService> dataService, std::shared_ptr<core::IClock> clock,
                                         std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _settings(std::move(settings)),
      _adService(std::move(adService)),
      _urls(std::move(urls)),
      _popUps(std::move(popUps)),
      _profile(std::move(profile)),
      _dataService(std::move(dataService)),
      _clock(std::move(clock)),
      _urlOpener(std::move(urlOpener)) {}

void MorvaneAdController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->DontShowButton, [this] { OnDontShow(); });
    _disposable += SubscribeClick(View->LinkButton, [this] {
        if (!_urlOpener->OpenURL(_urls->Morvane)) core::Log::Warning(Tag, "The store page link was not opened");
    });
    // The slider takes the stored choice before the advert can be queued below.
    View->SetDontShowActive(_settings->GetSetting()->DontShowAd);
    QueueWhenDue();
}

void MorvaneAdController::Dispose() { _disposable.Dispose(); }

// Example: on day 10 at noon with nothing stored, the advert is queued and day 12 at noon is
// stored. A start on day 11 returns early; one on day 12 at noon or later queues it again.
void MorvaneAdController::QueueWhenDue() {
    // Returns before the stored time is read or written, so the pause cannot begin while the
    // player is below the level.
    if (_profile->MaxUnitLevel < MinimalUnitLevel) return;
    const core::DateTime now = _clock->UtcNow();
    const std::optional<core::DateTime> stored = ParseAppearance(_dataService->GetString(StoredKeys::NextAdAppearance));
    // Missing or unreadable text counts as due now, so a damaged value cannot block the advert for
    // good.
    _nextAppearance = stored.value_or(now);
    if (_nextAppearance > now) return;
    // The pause counts from this moment and not from the old stored time, so a long absence does
    // not leave several adverts due.
    _nextAppearance = now + core::TimeSpan::FromDays(DaysBetween);
    _dataService->SetString(StoredKeys::NextAdAppearance, FormatAppearance(_nextAppearance));
    _popUps->AddPopUp(WindowType);
}

void MorvaneAdController::OnDontShow() {
    _adService->SetAdDontShow(!_settings->GetSetting()->DontShowAd);
    // The setting is read again after the service call, so the slider shows what is really stored
    // and not what was asked for.
    View->SetDontShowActive(_settings->GetSetting()->DontShowAd);
}

std::optional<core::DateTime> MorvaneAdController::ParseAppearance(std::string_view text) {
    // A text of 64 characters is still tried, one of 65 is not.
    if (text.empty() || text.size() > MaxStoredLength) return std::nullopt;
    if (auto iso = core::DateTime::TryParseExact(text, IsoPattern)) return iso;
    return core::DateTime::TryParseExact(text, core::Culture::Invariant().GeneralPattern());
}

// The pattern's Z is a quoted literal and converts nothing, so the time passed in must already be
// UTC. Fractions of a second are dropped.
std::string MorvaneAdController::FormatAppearance(const core::DateTime& time) { return time.ToString(IsoPattern); }

}  // namespace tindrel
