#pragma once

namespace tindrel::rx {

// What a reactive collection reports; each event carries copies of the values,
// so handlers may change the collection freely.
template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};

template <class T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
};

template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
};

template <class T>
struct CollectionMoveEvent {
    int OldIndex;
    int NewIndex;
    T Value;
};

}  // namespace tindrel::rx
