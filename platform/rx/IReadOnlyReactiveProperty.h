#pragma once

#include "platform/rx/IObservable.h"

namespace tindrel::rx {

// What readers of a reactive value may do: read it, or subscribe and hear the
// current value at once and then every change.
template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
};

}  // namespace tindrel::rx
