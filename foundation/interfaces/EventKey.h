/*
 * Expands one macro table into the analytics event constants, their definitions, a compile-time
 * count and a list of them all. The table applies a given macro X to each row, so a constant and
 * its text are written once and the four uses stay in step. The order of the expansions matters:
 * constants are declared inside the class, defined once the class is complete, and then listed by
 * address in All.
 */
#pragma once

#include <array>
#include <string>
#include <utility>

namespace tindrel {

// The analytics events, in one table: (constant, event name). Game code sends
// only these names.
#define TINDREL_EVENT_KEYS(X)                                     \
    X(AnalyticsCollector, "analyticscollector.initialize")        \
    X(FirstStartAuth, "first.start.auth")                         \
    X(FirstStartNonAuth, "first.start.nonauth")                   \
    X(AdImpression, "ad.impression")                              \
    X(AdImpressionVast, "ad.impression.vast")                     \
    X(AdImpressionMma, "ad.impression.mma")                       \
    X(AdImpressionInterstitial, "ad.impression.interstitial")     \
    X(PushButtonStart, "push.button.start")                       \
    X(PushButtonSkins, "push.button.skins")                       \
    X(PushButtonCoinAd, "push.button.coinad")                     \
    X(GameStart, "game.start")                                    \
    X(GameStartCoinAd, "game.start.coinad")                       \
    X(GameStartContinue, "game.start.continue")                   \
    X(GameEnd, "game.end")                                        \
    X(GameEndCoinAd, "game.end.coinad")                           \
    X(GameQuestStart, "game.quest.start")                         \
    X(GameQuestEnd, "game.quest.end")                             \
    X(GameSkins, "game.skins")                                    \
    X(GameSkinsCoinAd, "game.skins.coinad")                       \
    X(GameSkinsOne, "game.skins.one")                             \
    X(GameSkinsTwo, "game.skins.two")                             \
    X(GameSkinsBack, "game.skins.back")                           \
    X(GameMeters, "game.meters")                                  \
    X(Test, "game.test")                                          \
    X(UnlinkError, "unlink.error")                                \
    X(LevelUp, "player.level")                                    \
    X(ShopBuy, "shop.buy")                                        \
    X(HardCountClick, "hard.count.click")                         \
    X(ClickButton, "Click.button")                                \
    X(ClickAdButton, "Click.ad")                                  \
    X(HardCount, "hard.count.gain")                               \
    X(AchievementGain, "achivements.gain")                        \
    X(Tutorial, "game.tutorial.step")                             \
    X(SpinReward, "game.spin")                                    \
    X(StatusMembership, "game.status")                            \
    X(Notification, "notification")                               \
    X(AdExternalIP, "ad.external.ip")                             \
    X(PollfishRejected, "pollfish.rejected")                      \
    X(PollfishNotEligible, "pollfish.noteligible")                \
    X(OfferButtons, "offers.buttons")                             \
    X(OfferWindowButtons, "offers.buttons.window")                \
    X(OfferWatchingTime, "offers.watchingtime")                   \
    X(OfferState, "offers.state")                                 \
    X(LootboxOpenByType, "lootboxes.openByType")                  \
    X(LootboxBoughtByType, "lootboxes.boughtByType")              \
    X(LootboxBoughtByUser, "lootboxes.boughtByUser")              \
    X(LootboxInfo, "lootboxes.infoOpen")                          \
    X(LootboxShop, "lootboxes.openShop")                          \
    X(CardActivate, "cards.activate")                             \
    X(CardLevelUp, "cards.levelUp")                               \
    X(CardInfoOpen, "cards.infoOpen")                             \
    X(LoadingProcessFocus, "loading.focus")                       \
    X(LoadingProcessQuit, "loading.quit")                         \
    X(IOSRateUs, "ios.rateus")                                    \
    X(InappBuy, "inapp.buy")

// Each row adds +1 to the leading 0, so a table of three rows would read 0 +1 +1 +1 and give 3.
#define TINDREL_COUNT_EVENT_KEY(name, text) +1
// Guards the array size used by All. With fewer rows the array would still compile but end in null
// pointers; with more it would not compile. Adding a row means changing this number and the size
// in each array type of All together.
static_assert(0 TINDREL_EVENT_KEYS(TINDREL_COUNT_EVENT_KEY) == 55, "the event table has 55 events");
#undef TINDREL_COUNT_EVENT_KEY

// An analytics event name.
class EventKey {
public:
    // The named constants are const objects, so their text cannot be changed through them.
    std::string Key;

// Only a declaration is possible here, because EventKey is still incomplete inside its own body.
// The text of the row is not used in this expansion.
#define TINDREL_DECLARE_EVENT_KEY(name, text) static const EventKey name;
    TINDREL_EVENT_KEYS(TINDREL_DECLARE_EVENT_KEY)
#undef TINDREL_DECLARE_EVENT_KEY

    EventKey() = default;
    // Explicit, so a bare string is not silently accepted where an EventKey is expected.
    explicit EventKey(std::string key) : Key(std::move(key)) {}
    const std::string& ToString() const { return Key; }
    // Compares the text and not the object: a key built from "player.level" equals LevelUp. Case
    // counts, so "click.ad" does not equal ClickAdButton.
    bool operator==(const EventKey& other) const { return Key == other.Key; }

    // Every named event, in table order.
    static const std::array<const EventKey*, 55>& All();
};

// Being inline gives the program one object per constant however many sources include this header,
// so addresses agree everywhere. The LevelUp row becomes EventKey::LevelUp with the text
// "player.level".
#define TINDREL_DEFINE_EVENT_KEY(name, text) inline const EventKey EventKey::name{text};
TINDREL_EVENT_KEYS(TINDREL_DEFINE_EVENT_KEY)
#undef TINDREL_DEFINE_EVENT_KEY

inline const std::array<const EventKey*, 55>& EventKey::All() {
#define TINDREL_LIST_EVENT_KEY(name, text) &EventKey::name,
    // Built on the first call and kept for the rest of the program. It holds addresses only, so no
    // text is copied, and its order follows the table rows.
    static const std::array<const EventKey*, 55> all{TINDREL_EVENT_KEYS(TINDREL_LIST_EVENT_KEY)};
#undef TINDREL_LIST_EVENT_KEY
    return all;
}

}  // namespace tindrel
