#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/TypeName.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/IUiCollection.h"

namespace tindrel {

// A list of item views under one container node, each item made by the
// factory bound for its type. Items keep the order in which they were added;
// the container node's layout places them. The collection owns its items:
// taking one out destroys its node at the end of the frame, while the list
// lets go of it at once, so a list refilled in one frame shows the old and the
// new rows together until the frame ends.
//
// T is an item view over its own copy of the item's screen (a ScreenView).
// A concrete collection only fixes T:
//   class HangarsCollectionView final : public UiCollection<HangarView> {
//   public:
//       using UiCollection::UiCollection;
//   };
template <class T>
class UiCollection : public IUiCollection {
public:
    UiCollection(std::shared_ptr<ui::Node> collectionRoot, std::shared_ptr<IFactory<T>> factory,
                 std::shared_ptr<engine::IApplication> application)
        : _collectionRoot(std::move(collectionRoot)), _factory(std::move(factory)), _application(std::move(application)) {
        if (!_collectionRoot) core::ThrowArgumentNullException("collectionRoot");
        if (!_factory) core::ThrowArgumentNullException("factory");
        if (!_application) core::ThrowArgumentNullException("application");
    }

    // A new item, placed last under the container keeping its own local
    // transform, and shown; the caller fills it. A factory that fails adds nothing.
    std::shared_ptr<T> AddItem() {
        std::shared_ptr<T> item = _factory->Create();
        if (!item) core::ThrowInvalidOperationException("[UiCollection] The factory of " + di::TypeName<T>() + " made nothing");
        item->Root().SetParent(_collectionRoot.get(), false);
        item->Show();
        _items.push_back(item);
        return item;
    }

    // The list itself, the same object for the collection's whole life.
    const std::vector<std::shared_ptr<T>>& GetItems() const { return _items; }

    // An item this collection does not hold is someone else's: it is left alone.
    void RemoveItem(const std::shared_ptr<T>& item) {
        const auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) {
            core::Log::Warning(Tag, "The item is not in the collection of " + di::TypeName<T>() + ": nothing removed");
            return;
        }
        std::shared_ptr<T> removed = std::move(*it);
        _items.erase(it);
        Destroy(*removed);
    }

    void Clear() {
        for (const auto& item : _items) Destroy(*item);
        _items.clear();
    }

    int Count() const { return static_cast<int>(_items.size()); }

private:
    static constexpr const char* Tag = "UiCollection";

    void Destroy(T& item) { _application->Destroy(item.RootHandle()); }

    std::shared_ptr<ui::Node> _collectionRoot;
    std::shared_ptr<IFactory<T>> _factory;
    std::vector<std::shared_ptr<T>> _items;
    std::shared_ptr<engine::IApplication> _application;
};

}  // namespace tindrel
