#pragma once

#include <string>
#include <vector>

#include "monetisation/ads/IAdManager.h"
#include "platform/rx/Subject.h"

namespace tindrel::testing {

// An ad network the test drives: it records what it is asked and reports the
// states the test hands it, at once, as the adapter does on the main thread.
class ScriptedAdManager final : public IAdManager {
public:
    explicit ScriptedAdManager(std::string name = "net") : Name(std::move(name)) {}

    bool IsVideoLoaded() const override { return VideoReady; }
    bool IsInterstitialLoaded() const override { return InterstitialReady; }
    const rx::IObservable<rx::Unit>& OnInitialized() const override { return Started; }
    void Initialize() override { Calls.push_back(Name + " initialize"); }
    void HideBanner() override { Calls.push_back(Name + " hide banner"); }
    void ShowBanner() override { Calls.push_back(Name + " show banner"); }
    void ListenInterstitialState(InterstitialStateCallback callback) override { Interstitial = std::move(callback); }
    void PreloadInterstitial() override { Calls.push_back(Name + " preload interstitial"); }
    void ShowInterstitial() override { Calls.push_back(Name + " show interstitial"); }
    void ListenVideoState(VideoStateCallback callback) override { Video = std::move(callback); }
    void PreloadVideo() override { Calls.push_back(Name + " preload video"); }
    void ShowVideo() override { Calls.push_back(Name + " show video"); }
    void ListenError(ErrorCallback callback) override { Error = std::move(callback); }

    void Start() { Started.OnNext(); }
    void ReportInterstitial(EAdInterstitialState state) {
        if (Interstitial) Interstitial(state);
    }
    void ReportVideo(EAdVideoState state) {
        if (Video) Video(state);
    }
    // A failed load as the adapter reports it: the error text, then Fail.
    void FailVideo(const std::string& error) {
        if (Error) Error(error);
        ReportVideo(EAdVideoState::Fail);
    }
    void FailInterstitial(const std::string& error) {
        if (Error) Error(error);
        ReportInterstitial(EAdInterstitialState::Fail);
    }

    std::string Name;
    std::vector<std::string> Calls;
    bool VideoReady = false;
    bool InterstitialReady = false;
    rx::Subject<rx::Unit> Started;
    InterstitialStateCallback Interstitial;
    VideoStateCallback Video;
    ErrorCallback Error;
};

}  // namespace tindrel::testing
