#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace tindrel::engine {

// Writes a failure caught at an engine boundary. Messages that already carry
// their class tag ("[HangarsManager] ...") are logged as they are; others get
// the boundary's tag.
void LogBoundaryFailure(std::string_view tag, std::string_view what);

// Runs one callback at an engine boundary (an input event, a frame callback, an
// event handler): a failure is logged and the caller goes on, so one
// bad handler cannot stop the frame.
template <class F>
void Guarded(std::string_view tag, F&& call) noexcept {
    try {
        std::forward<F>(call)();
    } catch (const std::exception& error) {
        LogBoundaryFailure(tag, error.what());
    } catch (...) {
        LogBoundaryFailure(tag, "Unknown error");
    }
}

}  // namespace tindrel::engine
