#include "startup/debug/AppLovinAdTestBehaviour.h"

#include <algorithm>
#include <utility>

#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AppLovinAdManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AppLovinAdTestBehaviour";

void Log(const char* line) { core::Log::Info(Tag, line); }

}  // namespace

AdTestSettings AdTestSettings::FromProcessEnvironment() {
    AdTestSettings settings;
    settings.SdkKey = AdsSettings::FromProcessEnvironment().AppId();
    return settings;
}

// Hands each SDK event to the main thread; the work runs in the behaviour's tick.
class AppLovinAdTestBehaviour::Listener final : public sdk::IAdSdkListener {
public:
    Listener(AppLovinAdTestBehaviour* owner, std::weak_ptr<core::MainThreadQueue> queue)
        : _owner(owner), _queue(std::move(queue)) {}

    void OnSdkInitialized() override { Post([](auto& b) { b.OnSdkInitializedEvent(); }); }
    void OnInterstitialLoaded(const std::string&) override { Post([](auto& b) { b.OnInterstitialLoadedEvent(); }); }
    void OnInterstitialLoadFailed(const std::string&, int) override {
        Post([](auto& b) { b.OnInterstitialFailedEvent(); });
    }
    void OnInterstitialFailedToDisplay(const std::string&, int code) override {
        Post([code](auto& b) { b.InterstitialFailedToDisplayEvent(code); });
    }
    void OnInterstitialHidden(const std::string&) override { Post([](auto& b) { b.OnInterstitialDismissedEvent(); }); }
    void OnRewardedAdLoaded(const std::string&) override { Post([](auto& b) { b.OnRewardedAdLoadedEvent(); }); }
    void OnRewardedAdLoadFailed(const std::string&, int) override { Post([](auto& b) { b.OnRewardedAdFailedEvent(); }); }
    void OnRewardedAdFailedToDisplay(const std::string&, int) override {
        Post([](auto& b) { b.OnRewardedAdFailedToDisplayEvent(); });
    }
    void OnRewardedAdDisplayed(const std::string&) override { Post([](auto& b) { b.OnRewardedAdDisplayedEvent(); }); }
    void OnRewardedAdClicked(const std::string&) override { Post([](auto& b) { b.OnRewardedAdClickedEvent(); }); }
    void OnRewardedAdHidden(const std::string&) override { Post([](auto& b) { b.OnRewardedAdDismissedEvent(); }); }
    void OnRewardedAdReceivedReward(const std::string&, const std::string&, int) override {
        Post([](auto& b) { b.OnRewardedAdReceivedRewardEvent(); });
    }

    template <class F>
    void Post(F action) {
        if (auto queue = _queue.lock()) queue->Post([owner = _owner, action] { action(*owner); });
    }

private:
    AppLovinAdTestBehaviour* _owner;
    std::weak_ptr<core::MainThreadQueue> _queue;
};

AppLovinAdTestBehaviour::AppLovinAdTestBehaviour(std::shared_ptr<sdk::IAdSdk> sdk,
                                                 std::shared_ptr<sdk::IAdvertisingIdentifier> identifier,
                                                 std::shared_ptr<rx::Scheduler> scheduler,
                                                 std::shared_ptr<SceneCanvases> canvases,
                                                 std::shared_ptr<AdTestSettings> settings)
    : _sdk(std::move(sdk)),
      _identifier(std::move(identifier)),
      _scheduler(std::move(scheduler)),
      _canvases(std::move(canvases)),
      _settings(std::move(settings)),
      _mainThread(std::make_shared<core::MainThreadQueue>(Tag)) {
    if (!_sdk) core::ThrowArgumentNullException("sdk");
    if (!_identifier) core::ThrowArgumentNullException("identifier");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    if (!_canvases) core::ThrowArgumentNullException("canvases");
    if (!_settings) core::ThrowArgumentNullException("settings");
    _listener = std::make_shared<Listener>(this, _mainThread);
}

AppLovinAdTestBehaviour::~AppLovinAdTestBehaviour() = default;

void AppLovinAdTestBehaviour::Initialize() {
    Log("[AppLovinAdTestBehaviour] Start");
    _sdk->SetListener(_listener);
    std::weak_ptr<Listener> listener = _listener;
    _identifier->RequestAdvertisingIdentifier(
        [listener](const std::string& identifier, bool trackingEnabled, const std::string& message) {
            if (auto alive = listener.lock()) {
                alive->Post([identifier, trackingEnabled, message](AppLovinAdTestBehaviour& behaviour) {
                    behaviour.OnAdvertisingIdentifier(identifier, trackingEnabled, message);
                });
            }
        });
    _sdk->SetSdkKey(_settings->SdkKey);
    _sdk->InitializeSdk();
    DrawOverlay();
}

void AppLovinAdTestBehaviour::Tick() { _mainThread->RunPending(); }

void AppLovinAdTestBehaviour::Dispose() {
    _buttons.Dispose();
    _interstitialRetry.Dispose();
    _rewardedRetry.Dispose();
    _sdk->SetListener({});
}

// The identifier names the device to the ad networks: it becomes the test
// device, and the log says only that it came.
void AppLovinAdTestBehaviour::OnAdvertisingIdentifier(const std::string& identifier, bool trackingEnabled,
                                                      const std::string& message) {
    core::Log::Info(Tag, core::Format("[{0}] Advertising identifier received {1} {2}",
                                      {Tag, trackingEnabled ? "True" : "False", message}));
    _sdk->SetTestDeviceAdvertisingIdentifiers({identifier});
}

void AppLovinAdTestBehaviour::OnSdkInitializedEvent() {
    Log("[AppLovinAdTestBehaviour] OnSdkInitializedEvent");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AppLovinAdTestBehaviour::InitializeInterstitialAds() {
    Log("[AppLovinAdTestBehaviour] InitializeInterstitialAds");
    LoadInterstitial();
}

void AppLovinAdTestBehaviour::InitializeRewardedAds() {
    Log("[AppLovinAdTestBehaviour] InitializeRewardedAds");
    LoadRewardedAd();
}

void AppLovinAdTestBehaviour::LoadInterstitial() {
    Log("[AppLovinAdTestBehaviour] LoadInterstitial");
    _sdk->LoadInterstitial(InterstitialAdUnitId);
}

void AppLovinAdTestBehaviour::LoadRewardedAd() {
    Log("[AppLovinAdTestBehaviour] LoadRewardedAd");
    _sdk->LoadRewardedAd(RewardedAdUnitId);
}

void AppLovinAdTestBehaviour::OnInterstitialLoadedEvent() {
    Log("[AppLovinAdTestBehaviour] OnInterstitialLoadedEvent");
    _interstitialRetryAttempt = 0;
}

void AppLovinAdTestBehaviour::OnInterstitialFailedEvent() {
    Log("[AppLovinAdTestBehaviour] OnInterstitialFailedEvent");
    _interstitialRetryAttempt = std::min(_interstitialRetryAttempt + 1, AppLovinAdManager::MaxRetryExponent);
    _interstitialRetry = _scheduler->Timer(AppLovinAdManager::RetryDelaySeconds(_interstitialRetryAttempt),
                                           [this] { LoadInterstitial(); });
}

void AppLovinAdTestBehaviour::InterstitialFailedToDisplayEvent(int errorCode) {
    core::Log::Info(Tag, core::Format("[{0}] InterstitialFailedToDisplayEvent {1}", {Tag, std::to_string(errorCode)}));
    LoadInterstitial();
}

void AppLovinAdTestBehaviour::OnInterstitialDismissedEvent() {
    Log("[AppLovinAdTestBehaviour] OnInterstitialDismissedEvent");
    LoadInterstitial();
}

void AppLovinAdTestBehaviour::OnRewardedAdLoadedEvent() {
    Log("[AppLovinAdTestBehaviour] OnRewardedAdLoadedEvent");
    _rewardedRetryAttempt = 0;
}

void AppLovinAdTestBehaviour::OnRewardedAdFailedEvent() {
    Log("[AppLovinAdTestBehaviour] OnRewardedAdFailedEvent");
    _rewardedRetryAttempt = std::min(_rewardedRetryAttempt + 1, AppLovinAdManager::MaxRetryExponent);
    _rewardedRetry =
        _scheduler->Timer(AppLovinAdManager::RetryDelaySeconds(_rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void AppLovinAdTestBehaviour::OnRewardedAdFailedToDisplayEvent() {
    Log("[AppLovinAdTestBehaviour] OnRewardedAdFailedToDisplayEvent");
    LoadRewardedAd();
}

void AppLovinAdTestBehaviour::OnRewardedAdDisplayedEvent() { Log("[AppLovinAdTestBehaviour] OnRewardedAdDisplayedEvent"); }

void AppLovinAdTestBehaviour::OnRewardedAdClickedEvent() { Log("[AppLovinAdTestBehaviour] OnRewardedAdClickedEvent"); }

void AppLovinAdTestBehaviour::OnRewardedAdDismissedEvent() {
    Log("[AppLovinAdTestBehaviour] OnRewardedAdDismissedEvent");
    LoadRewardedAd();
}

void AppLovinAdTestBehaviour::OnRewardedAdReceivedRewardEvent() {
    Log("[AppLovinAdTestBehaviour] OnRewardedAdReceivedRewardEvent");
}

void AppLovinAdTestBehaviour::OnInterstitialPressed() {
    if (_sdk->IsInterstitialReady(InterstitialAdUnitId)) _sdk->ShowInterstitial(InterstitialAdUnitId);
}

void AppLovinAdTestBehaviour::OnVideoPressed() {
    if (_sdk->IsRewardedAdReady(RewardedAdUnitId)) _sdk->ShowRewardedAd(RewardedAdUnitId);
}

// One row at the top-left corner of the scene's canvas, the buttons side by side.
void AppLovinAdTestBehaviour::DrawOverlay() {
    ui::Node& canvas = _canvases->Canvas(static_cast<int>(ECanvasId::Ui));
    ui::Node& row = canvas.AddChild("AdTestButtons");
    auto& rowTransform = row.Transform();
    rowTransform.AnchorMin = rowTransform.AnchorMax = rowTransform.Pivot = {0.0f, 1.0f};
    rowTransform.SizeDelta = {2 * ButtonWidth, ButtonHeight};
    rowTransform.AnchoredPosition = {0.0f, 0.0f};
    const struct {
        const char* name;
        void (AppLovinAdTestBehaviour::*press)();
    } buttons[] = {{InterstitialButton, &AppLovinAdTestBehaviour::OnInterstitialPressed},
                   {VideoButton, &AppLovinAdTestBehaviour::OnVideoPressed}};
    float x = 0.0f;
    for (const auto& entry : buttons) {
        ui::Node& node = row.AddChild(entry.name);
        auto& transform = node.Transform();
        transform.AnchorMin = transform.AnchorMax = transform.Pivot = {0.0f, 1.0f};
        transform.SizeDelta = {ButtonWidth, ButtonHeight};
        transform.AnchoredPosition = {x, 0.0f};
        x += ButtonWidth;
        node.AddComponent<ui::Image>().TintColor = ui::Color{0.85f, 0.85f, 0.85f, 1.0f};
        node.AddComponent<ui::Element>().Name = entry.name;
        auto press = entry.press;
        _buttons.Add(node.AddComponent<ui::Button>().OnClick().Subscribe([this, press] { (this->*press)(); }));
        ui::Node& label = node.AddChild("Label");
        auto& labelTransform = label.Transform();
        labelTransform.AnchorMin = {0.0f, 0.0f};
        labelTransform.AnchorMax = {1.0f, 1.0f};
        labelTransform.SizeDelta = {0.0f, 0.0f};
        auto& text = label.AddComponent<ui::Text>();
        text.Value = entry.name;
        text.FontSize = 20;
        text.TintColor = ui::Color{0.0f, 0.0f, 0.0f, 1.0f};
        text.Align = ui::Alignment::MiddleCenter;
        text.RaycastTarget = false;
    }
}

}  // namespace tindrel
