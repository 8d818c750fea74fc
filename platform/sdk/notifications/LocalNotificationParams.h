#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"

namespace tindrel::sdk {

// The small icons the notification stand-in knows.
enum class NotificationIcon { Default = 0, Coin = 1, Cat = 2 };

// One local notification as the game describes it; what is not set keeps the
// stand-in's default.
struct LocalNotificationParams {
    int32_t Id = 0;
    core::TimeSpan Delay;
    std::string Title;
    std::string Message;
    std::array<float, 4> LightColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool Sound = true;
    NotificationIcon SmallIcon = NotificationIcon::Default;
    std::string LargeIcon;
    bool Multiline = false;
    bool Vibrate = false;
    std::vector<int32_t> Vibration;
    std::string CallbackData;
};

}  // namespace tindrel::sdk

namespace tindrel::json {
template <class E>
struct EnumRange;
template <>
struct EnumRange<sdk::NotificationIcon> {
    static constexpr sdk::NotificationIcon First = sdk::NotificationIcon::Default;
    static constexpr sdk::NotificationIcon Last = sdk::NotificationIcon::Cat;
};
}  // namespace tindrel::json
