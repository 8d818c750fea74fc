#pragma once

#include "platform/rx/First.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// Operators that take the first value of an observable.
class ObservableSingleExtensions {
public:
    // Per subscriber: the first value, then completion, and the source is let go;
    // an error is passed on; a source that completes empty passes nothing on, and
    // the subscriber stays until its subscription is disposed.
    template <class T>
    static rx::Observable<T> ToSingle(const rx::IObservable<T>& source) {
        return rx::First(source);
    }
};

}  // namespace tindrel
