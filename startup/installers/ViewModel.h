#pragma once

#include <utility>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// A view model's subscriptions, ended in the order they were added when its
// container is torn down.
class ViewModel : public di::ILateDisposeHook {
public:
    template <class... Disposables>
    void Listen(Disposables&&... disposables) {
        (_disposables.push_back(std::forward<Disposables>(disposables)), ...);
    }

    void LateDispose() override {
        for (auto& disposable : _disposables) disposable.Dispose();
        _disposables.clear();
    }

private:
    std::vector<rx::Disposable> _disposables;
};

}  // namespace tindrel
