/*
 * Keeps observers in a doubly linked list and calls them from the oldest on; each subscription
 * handle reaches its node, and the node asks the list to unlink it.
 */
#include "economy/parameters/ObserversList.h"

namespace tindrel::Bonus {

void BonusObserverNode::Dispose() {
    if (_list == nullptr) return;
    // The pointer is cleared before the call, so disposing the same node again returns at once.
    IObserverList* list = _list;
    _list = nullptr;
    list->Unsubscribe(*this);
}

ObserversList::~ObserversList() { Dispose(); }

rx::Disposable ObserversList::Subscribe(std::shared_ptr<IObserver> observer) {
    if (_isDisposed) return rx::Disposable();
    auto node = std::make_shared<BonusObserverNode>(std::move(observer), this);
    if (_last) {
        _last->Next = node;
        node->Previous = _last;
    } else {
        _root = node;
    }
    _last = node;
    // The handle holds the node weakly: it does not keep a removed observer alive, and does
    // nothing once the node is freed.
    return rx::Disposable([weak = std::weak_ptr<BonusObserverNode>(node)]() {
        if (auto held = weak.lock()) held->Dispose();
    });
}

void ObserversList::Unsubscribe(BonusObserverNode& node) {
    std::shared_ptr<BonusObserverNode> previous = node.Previous.lock();
    std::shared_ptr<BonusObserverNode> next = node.Next;
    if (previous) {
        previous->Next = next;
    } else if (_root.get() == &node) {
        _root = next;
    }
    if (next) {
        next->Previous = previous;
    } else if (_last.get() == &node) {
        _last = previous;
    }
    node._list = nullptr;
}

void ObserversList::Invoke(const std::any& argument) {
    std::shared_ptr<BonusObserverNode> node = _root;
    while (node) {
        // The local pointer keeps the node alive if its observer unsubscribes itself. Next is read
        // after the call, so an observer appended meanwhile is called too.
        node->Invoke(argument);
        node = node->Next;
    }
}

// The nodes forget the list first: a handle disposed later must not reach it.
void ObserversList::Dispose() {
    for (auto node = _root; node; node = node->Next) node->_list = nullptr;
    std::shared_ptr<BonusObserverNode> node = std::move(_root);
    _last.reset();
    // Unlinks the chain one by one, so a long list is not freed by deep recursion.
    while (node) node = std::move(node->Next);
    _isDisposed = true;
}

}  // namespace tindrel::Bonus
