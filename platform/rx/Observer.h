#pragma once

#include <exception>
#include <functional>

namespace tindrel::rx {

// The three callbacks a subscription may carry. Any of them may be empty; an
// error that reaches an observer without an error callback is rethrown to the
// sender, so failures are never swallowed silently.
template <class T>
struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void(std::exception_ptr)> OnError;
    std::function<void()> OnCompleted;

    void Next(const T& value) const {
        if (OnNext) OnNext(value);
    }
    void Error(std::exception_ptr error) const {
        if (OnError) {
            OnError(error);
            return;
        }
        std::rethrow_exception(error);
    }
    void Completed() const {
        if (OnCompleted) OnCompleted();
    }
};

}  // namespace tindrel::rx
