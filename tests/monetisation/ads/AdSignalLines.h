/*
 * Turns the ad layer's signals into short text lines, so that a test can compare a whole sequence
 * of them as strings. RecordAdSignals registers a label for each signal on the given log, with a
 * formatter where the signal's contents matter. The two small helpers write out the optional
 * parts, so an absent place or user state reads as none.
 */
#pragma once

#include <any>
#include <optional>
#include <string>

#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalSendError.h"
#include "foundation/signals/SignalWindowBack.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {

inline std::string AdPlaceText(const std::optional<AdPlace>& place) { return place ? place->Key : "none"; }
// The pointer form of any_cast gives null on a type mismatch instead of throwing. An int 7 becomes
// 7, any other type becomes a question mark, and an empty value becomes none.
inline std::string AdUserStateText(const std::any& state) {
    if (const auto* id = std::any_cast<int>(&state)) return std::to_string(*id);
    return state.has_value() ? "?" : "none";
}

// The ad layer's signals as one line each: "video(game.spin Open 7)" and so on.
inline void RecordAdSignals(RecordingSignalLog& log) {
    // Indexed by the enum's numeric value, so the names must stay in the enum's order and cover
    // all of its values. Being static, both tables can be used in the lambdas without capture and
    // outlive this call.
    static const char* VideoStates[] = {"None", "Fail", "Loaded", "OpenFail", "Open", "Close", "Complete"};
    static const char* InterstitialStates[] = {"None", "Fail", "Loaded", "OpenFail", "Open", "Close"};
    log.Record<SignalAdVideo>("video",
                              [](const SignalAdVideo& s) {
                                  // A place game.spin with state 5 and no user state reads
                                  // "game.spin Close none".
                                  return AdPlaceText(s.AdPlace) + " " + VideoStates[static_cast<int>(s.State)] + " " +
                                         AdUserStateText(s.UserState);
                              })
        .Record<SignalAdVideoComplete>(
            "complete", [](const SignalAdVideoComplete& s) { return s.AdPlace.Key + " " + AdUserStateText(s.UserState); })
        .Record<SignalAdInterstitial>("interstitial",
                                      [](const SignalAdInterstitial& s) {
                                          return AdPlaceText(s.AdPlace) + " " +
                                                 InterstitialStates[static_cast<int>(s.State)];
                                      })
        .Record<SignalAdImpression>("impression",
                                    [](const SignalAdImpression& s) {
                                        // The type is written as its number, so a test expects a
                                        // digit before the place.
                                        return std::to_string(static_cast<int>(s.Type)) + " " + s.Place.Key;
                                    })
        .Record<SignalGameplayNotification>("toast", [](const SignalGameplayNotification& s) { return s.Message; })
        .Record<SignalSendError>("error",
                                 [](const SignalSendError& s) { return s.Condition + " " + s.StackTrace; })
        .Record<SignalOpenWaiting>("open waiting")
        .Record<SignalWindowBack>("back");
}

}  // namespace tindrel::testing
