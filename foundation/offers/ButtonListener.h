#pragma once

#include <functional>
#include <utility>

#include "foundation/offers/IButtonListener.h"

namespace tindrel {

// An action bound to the one value it is run with.
template <class T>
class ButtonListener final : public IButtonListener {
public:
    ButtonListener(std::function<void(const T&)> action, T data) : _action(std::move(action)), _data(std::move(data)) {}

    void Invoke() override {
        if (_action) _action(_data);
    }

private:
    std::function<void(const T&)> _action;
    T _data;
};

}  // namespace tindrel
