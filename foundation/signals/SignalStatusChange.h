/*
 * Carries the new status's picture and name together, taken by value and moved in, so the signal
 * owns its text.
 */
#pragma once

#include <string>
#include <utility>

#include "foundation/records/Sprite.h"

namespace tindrel {

// The membership status changed.
struct SignalStatusChange {
    tindrel::Sprite Image;
    std::string Name;

    SignalStatusChange() = default;
    SignalStatusChange(tindrel::Sprite image, std::string name) : Image(std::move(image)), Name(std::move(name)) {}
};

}  // namespace tindrel
