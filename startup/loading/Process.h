#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "startup/loading/IProcess.h"

namespace tindrel {

// The base of most steps. Work a step leaves for later (a timer, a frame or a
// scene callback, a reply handler) runs outside the processor's reach; wrapped
// in Guard, a failure inside it ends the step as failed instead of being lost
// at the engine's boundary with the step still waiting.
class Process : public IProcess, public IFallibleProcess {
public:
    void SetFailureHandler(std::function<void(const std::string& reason)> onFailure) override {
        _onFailure = std::move(onFailure);
    }

protected:
    // Ends the step as failed.
    virtual void Fail(const std::string& reason);

    template <class F>
    auto Guard(F work) {
        return [this, work = std::move(work)](auto&&... args) mutable {
            try {
                work(std::forward<decltype(args)>(args)...);
            } catch (const std::exception& error) {
                Fail(error.what());
            } catch (...) {
                Fail("unknown error");
            }
        };
    }

private:
    std::function<void(const std::string&)> _onFailure;
};

}  // namespace tindrel
