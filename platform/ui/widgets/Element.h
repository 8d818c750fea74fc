#pragma once

#include <string>

#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// Marks a node as a named part of its screen that something outside the
// screen looks up by name (the tutorial points at it, a scripted run clicks
// it). `Kind` says which element behaviour the screen's view attaches.
class Element final : public Component {
public:
    std::string Name;
    std::string Kind;
};

}  // namespace tindrel::ui
