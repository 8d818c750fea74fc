#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Guard.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

// Delivery of one pointer event to components. Each handler runs guarded (a
// failing handler is logged and delivery goes on); the node and the component
// are held while a handler runs, and delivery stops as soon as a handler has
// destroyed or deactivated the node, so a handler may do either safely.
namespace ExecuteEvents {

inline constexpr std::string_view Tag = "EventSystem";

template <class Handler>
bool CanHandle(const Node& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return false;
    for (const auto& component : node.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->Enabled()) return true;
    }
    return false;
}

// The first node, from `start` upwards, with an enabled handler; none when there is none.
template <class Handler>
std::shared_ptr<Node> GetEventHandler(Node* start) {
    for (Node* node = start; node != nullptr; node = node->Parent()) {
        if (CanHandle<Handler>(*node)) return node->shared_from_this();
    }
    return nullptr;
}

// Delivers to every enabled handler of the node; whether the node had one.
template <class Handler, class Call>
bool Execute(const std::shared_ptr<Node>& node, Call&& call) {
    if (!node || !CanHandle<Handler>(*node)) return false;
    for (std::size_t i = 0; i < node->Components().size(); ++i) {
        std::shared_ptr<Component> component = node->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler == nullptr || !component->Enabled()) continue;
        engine::Guarded(Tag, [&] { call(*handler); });
        if (node->IsDestroyed() || !node->ActiveInHierarchy()) break;
    }
    return true;
}

// Delivers to the nearest handler from `start` upwards; that node, or none.
template <class Handler, class Call>
std::shared_ptr<Node> ExecuteHierarchy(Node* start, Call&& call) {
    auto target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, std::forward<Call>(call));
    return target;
}

}  // namespace ExecuteEvents

}  // namespace tindrel::ui
