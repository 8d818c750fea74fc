#pragma once

#include <string>
#include <utility>

#include "foundation/utils/DeferredSignal.h"

namespace tindrel {

// A queued pop-up: the window type to open (empty for none) and the signal to
// fire just before it opens (empty for none).
struct PopUpQueueElementVo {
    std::string Window;
    DeferredSignal Data;

    PopUpQueueElementVo() = default;
    explicit PopUpQueueElementVo(std::string window) : Window(std::move(window)) {}
    PopUpQueueElementVo(std::string window, DeferredSignal data) : Window(std::move(window)), Data(std::move(data)) {}
};

}  // namespace tindrel
