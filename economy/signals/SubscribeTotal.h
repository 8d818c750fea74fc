#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/di/TypeName.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Subscribes a handler that never throws into the code that fired: the economy's
// signals come in the middle of a merge, a purchase or a level-up, which must not
// stop half done. What the handler throws is logged under the listener's class
// tag, and that one signal is skipped. tag must outlive the subscription (a literal).
template <class T, class F>
[[nodiscard]] rx::Disposable SubscribeTotal(di::SignalBus& bus, std::string_view tag, F&& handler) {
    using Handler = std::decay_t<F>;
    return bus.Subscribe<T>([tag, h = Handler(std::forward<F>(handler))](const T& signal) mutable {
        try {
            if constexpr (std::is_invocable_v<Handler&, const T&>) {
                h(signal);
            } else {
                h();
            }
        } catch (const std::exception& error) {
            core::Log::Error(tag, di::TypeName<T>() + " could not be handled and is skipped: " + error.what());
        } catch (...) {
            core::Log::Error(tag, di::TypeName<T>() + " could not be handled and is skipped");
        }
    });
}

}  // namespace tindrel
