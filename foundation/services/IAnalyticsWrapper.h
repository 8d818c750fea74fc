#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

namespace tindrel {

// An analytics event name. The keys the economy sends are the shared values below.
class EventKey {
public:
    std::string Key;

    static const EventKey HardCountClick;
    static const EventKey ShopBuy;
    static const EventKey ClickButton;

    EventKey() = default;
    explicit EventKey(std::string key) : Key(std::move(key)) {}
    bool operator==(const EventKey& other) const { return Key == other.Key; }
};

inline const EventKey EventKey::HardCountClick{"hard.count.click"};
inline const EventKey EventKey::ShopBuy{"shop.buy"};
inline const EventKey EventKey::ClickButton{"Click.button"};

// Hands events to every analytics back end.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;
    virtual void Event(const EventKey& key, const std::map<std::string, std::any>& parameters) = 0;
};

}  // namespace tindrel
