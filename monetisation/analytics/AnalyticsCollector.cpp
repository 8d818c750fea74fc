/*
 * Turns game signals into analytics events and error reports. Initialize subscribes one handler
 * per signal type through Collect, which wraps each handler so that a failed report is logged and
 * does not reach the code that fired the signal. The subscriptions gather in one composite, and
 * Dispose ends them together.
 */
#include "monetisation/analytics/AnalyticsCollector.h"

#include <exception>
#include <utility>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedError.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalDeviceIsOccupiedError.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalOpenedFromNotification.h"
#include "foundation/signals/SignalSendError.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/di/TypeName.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "AnalyticsCollector";
}

AnalyticsCollector::AnalyticsCollector(std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<IAnalyticsWrapper> analyticsWrapper)
    : _signalBus(std::move(signalBus)), _analyticsWrapper(std::move(analyticsWrapper)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_analyticsWrapper) core::ThrowArgumentNullException("analyticsWrapper");
}

// The handler is moved into the subscription, which outlives this call. Only exceptions derived
// from std::exception are caught; anything else thrown passes through to the bus.
template <class T, class F>
void AnalyticsCollector::Collect(F handler) {
    _disposable += _signalBus->Subscribe<T>([handler = std::move(handler)](const T& signal) {
        try {
            handler(signal);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, di::TypeName<T>() + " was not reported: " + error.what());
        }
    });
}

// The handlers hold a plain reference to the wrapper, which this object's shared pointer keeps
// alive, so the subscriptions must not outlast this object. A second call would add a second set
// of subscriptions.
void AnalyticsCollector::Initialize() {
    IAnalyticsWrapper& analytics = *_analyticsWrapper;
    Collect<SignalLevelUp>([&analytics](const SignalLevelUp& signal) {
        // The level is sent as text: level 7 becomes "lvl" = "7".
        analytics.Event(EventKey::LevelUp, {{"lvl", std::to_string(signal.LevelModel.Level)}});
    });
    Collect<SignalDebitHardPlace>([&analytics](const SignalDebitHardPlace& signal) {
        analytics.Event(EventKey::HardCount, {{"placement", signal.Place.Place}});
    });
    Collect<SignalTutorialStart>([&analytics](const SignalTutorialStart& signal) {
        // The tutorial's name is the parameter name and the stage is its value, so a tutorial
        // called "intro" sends "intro" = "start". The explicit std::string matters because
        // AnalyticsWrapper recognises text values by that exact type.
        analytics.Event(EventKey::Tutorial, {{signal.Name, std::string("start")}});
    });
    Collect<SignalTutorialComplete>([&analytics](const SignalTutorialComplete& signal) {
        analytics.Event(EventKey::Tutorial, {{signal.Name, std::string("complete")}});
    });
    Collect<SignalSendError>([&analytics](const SignalSendError& signal) {
        analytics.Error(signal.Condition, signal.StackTrace);
    });
    Collect<SignalOpenedFromNotification>([&analytics](const SignalOpenedFromNotification& signal) {
        core::Log::Info(Tag, "NotificationCallback => notificationCallback != null => _analyticsWrapper.Event("
                             "notification," + signal.CallbackData + ")");
        analytics.Event(EventKey::Notification, {{"opened_from", signal.CallbackData}});
    });
    // This error and the next share one event key and are told apart by the "data" value.
    Collect<SignalDeviceIsOccupiedError>([&analytics](const SignalDeviceIsOccupiedError&) {
        analytics.Event(EventKey::UnlinkError, {{"data", std::string("DeviceIsOccupied")}});
    });
    Collect<SignalAccountIsAlreadyTiedError>([&analytics](const SignalAccountIsAlreadyTiedError&) {
        analytics.Event(EventKey::UnlinkError, {{"data", std::string("AccountIsAlreadyTied")}});
    });
}

void AnalyticsCollector::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
