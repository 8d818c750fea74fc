#pragma once

#include <any>
#include <typeindex>
#include <utility>

namespace tindrel {

// A queued pop-up: the window class to open and what to hand it (none when empty).
struct PopUpQueueElementVo {
    std::type_index Window;
    std::any Data;

    explicit PopUpQueueElementVo(std::type_index window) : Window(window) {}
    PopUpQueueElementVo(std::type_index window, std::any data) : Window(window), Data(std::move(data)) {}
};

}  // namespace tindrel
