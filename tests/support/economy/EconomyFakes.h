/*
 * Replaces the economy's neighbours with small objects that do no real work. Some write their
 * calls into public vectors or counters, which a test reads after the action under test; others
 * return an answer from a public field, which the test sets beforehand. None of them calls back
 * into the economy by itself: a confirmation is stored for the test to run, and the income stream
 * stays silent. The usable factory is the exception in kind, since it forwards to a function
 * supplied later.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "webapi/records/WebApiEnums.h"
#include "economy/shop/IHardShopService.h"
#include "economy/game/IProfileSaveManager.h"
#include "economy/levels/ILevelsManager.h"
#include "economy/parameters/IBonusCatService.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/interfaces/ITutorialController.h"
#include "platform/rx/Subject.h"

// Recording stand-ins for the neighbours the board, track, boxes and shop call.
namespace tindrel::testing {

// Keeps one list per kind of request, so the order between a sound and a music track is not
// recorded. A looping request gets the suffix " loop": PlaySound("coin", true) adds "coin loop".
class RecordingSounds final : public ISoundsPoolManager {
public:
    void PlaySound(const std::string& name, bool loop) override { Sounds.push_back(name + (loop ? " loop" : "")); }
    void PlayMusic(const std::string& name, bool loop) override { Music.push_back(name + (loop ? " loop" : "")); }
    // Stores the whole list of candidates instead of picking one, which keeps the test free of
    // chance.
    void PlayRandomSound(const std::vector<std::string>& clips) override { Random.push_back(clips); }
    // The three stop calls share Stopped, so their relative order is kept; "x", "x loop" and "all"
    // tell them apart.
    void StopSound(const std::string& name) override { Stopped.push_back(name); }
    void StopLoop(const std::string& name) override { Stopped.push_back(name + " loop"); }
    void StopAll() override { Stopped.push_back("all"); }
    std::vector<std::string> Sounds;
    std::vector<std::string> Music;
    std::vector<std::vector<std::string>> Random;
    std::vector<std::string> Stopped;
};

class FixedTutorial final : public ITutorialController {
public:
    bool IsTutorialComplete() const override { return Complete; }
    // Records the name before answering, and does not change Complete; a test that wants the
    // tutorial to progress sets that field itself.
    bool StartTutorial(const std::string& name) override {
        Started.push_back(name);
        return Accepts;
    }
    bool Complete = true;
    // Whether a start is taken; a refused one is still recorded.
    bool Accepts = true;
    std::vector<std::string> Started;
};

class RecordingAnalytics final : public IAnalyticsWrapper {
public:
    void Event(const EventKey& key) override { Events.push_back(key.Key); }
    // std::to_string prints a float with six decimals, so 1.5 is recorded as "value=1.500000".
    void Event(const EventKey& key, float parameter) override {
        Events.push_back(key.Key + " value=" + std::to_string(parameter));
    }
    // The second argument is dropped, so a test can check the condition only.
    void Error(const std::string& condition, const std::string&) override { Events.push_back("error " + condition); }
    // Builds one line of the key followed by " name=value" pairs in the container's own order. A
    // key "buy" with a text "Cat1" under item and an int32_t 3 under level gives "buy item=Cat1
    // level=(int)3".
    void Event(const EventKey& key, const AnalyticsParameters& parameters) override {
        std::string line = key.Key;
        for (const auto& [name, value] : parameters) {
            // Whole numbers are marked, so a test tells an integer from its text.
            const auto* text = std::any_cast<std::string>(&value);
            // std::any_cast matches the exact type, so an int64_t, a float or a string literal
            // stored as const char* is neither text nor number here and is written as "?".
            const auto* number = std::any_cast<int32_t>(&value);
            line += " " + name + "=" + (text ? *text : number ? "(int)" + std::to_string(*number) : std::string("?"));
        }
        Events.push_back(line);
    }
    std::vector<std::string> Events;
};

// Records the rewarded-video requests; only those are used below the monetisation layer.
class RecordingAdWrapper final : public IAdWrapper {
public:
    bool IsBannerActive() const override { return false; }
    void ShowBanner(const AdPlace&) override {}
    void HideBanner() override {}
    bool IsInterstitialLoaded() const override { return false; }
    void PreloadInterstitial() override {}
    void ShowInterstitial(const AdPlace&) override {}
    void PreloadAndShowInterstitial(const AdPlace&) override {}
    // A video is reported as ready at all times, so code that checks first goes on to request it.
    bool IsVideoLoaded() const override { return true; }
    void PreloadVideo() override {}
    bool ShowVideo(const AdPlace& place) override { return ShowVideo(place, {}); }
    // The video requests all end in the two-argument PreloadAndShowVideo, so each is recorded
    // once. The true means only that the request was taken; nothing here tells the game that the
    // video was watched.
    bool ShowVideo(const AdPlace& place, std::any userState) override {
        PreloadAndShowVideo(place, std::move(userState));
        return true;
    }
    // The {} becomes an empty std::any, which keeps States as long as Places: States[i] belongs to
    // Places[i].
    void PreloadAndShowVideo(const AdPlace& place) override { PreloadAndShowVideo(place, {}); }
    void PreloadAndShowVideo(const AdPlace& place, std::any userState) override {
        Places.push_back(place.Key);
        States.push_back(std::move(userState));
    }
    std::vector<std::string> Places;
    std::vector<std::any> States;
};

// Answers BuyProduct with Answer and records what was asked; Confirm plays the
// player confirming that pop-up.
class RecordingHardShopService final : public IHardShopService {
public:
    struct Call {
        std::string Place;
        Currency Price;
        EProductType Type;
        // Not run by the service. A test plays the confirmation with Calls.back().Confirm().
        std::function<void()> Confirm;
    };
    using IHardShopService::BuyProduct;
    bool BuyProduct(const HardPlace& place, const Currency& price, EProductType type,
                    std::function<void()> onConfirmed) override {
        // A missing callback is replaced by an empty lambda, because calling an empty
        // std::function throws std::bad_function_call; Confirm can thus be called without a check.
        // The request is recorded even when Answer is false.
        Calls.push_back({place.Place, price, type, onConfirmed ? std::move(onConfirmed) : [] {}});
        return Answer;
    }
    // Refuses any amount and leaves no record.
    bool SubstractionHard(int64_t) override { return false; }
    bool Answer = true;
    std::vector<Call> Calls;
};

class CountingSaveManager final : public IProfileSaveManager {
public:
    void Initialize() override { ++Initialized; }
    void Dispose() override { ++Disposed; }
    int Initialized = 0;
    int Disposed = 0;
};

class CountingBonusCatService final : public IBonusCatService {
public:
    // Hands out a reference to a member, so this object must outlive its use. Nothing is published
    // on the subject here.
    const rx::IObservable<mpz_class>& OnIncomePerS() const override { return _income; }
    void RecalculateParameters() override { ++Recalculated; }
    int Recalculated = 0;

private:
    rx::Subject<mpz_class> _income;
};

// Level changes only when a test assigns it; UpdateLevel leaves both it and the profile alone.
class FixedLevelsManager final : public ILevelsManager {
public:
    int32_t CurrentLevel() const override { return Level; }
    void UpdateLevel(PlayerProfile&) override {}
    float GetLevelProgress() const override { return 0.0f; }
    int32_t Level = 1;
};

// The usable of each item type comes from a function the world sets once the
// services it needs exist (the container's job in the game).
class FunctionUsableFactory final : public IUsableFactory {
public:
    // Gives null until Make is set, so items created before that moment get no usable.
    std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>& item) override {
        return Make ? Make(item) : nullptr;
    }
    std::function<std::shared_ptr<IUsable>(const std::shared_ptr<GameItem>&)> Make;
};

}  // namespace tindrel::testing
