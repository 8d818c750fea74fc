/*
 * Keeps values in an ordered map and turns misuse of a key into exceptions that name it. The key
 * type needs an ordering for the map and a stream operator for those messages.
 */
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/remoteconfig/IRepository.h"
#include "platform/core/Throw.h"

namespace tindrel {

// IRepository over an ordered map. Interface is the contract it implements, so a
// named repository (IRemoteConfigsRepository) can be served without a second base.
template <class Key, class Value, class Interface = IRepository<Key, Value>>
class Repository : public Interface {
public:
    void Add(const Key& key, Value value) override {
        // emplace leaves an existing entry as it was and reports false, so a refused Add does not
        // change the stored value.
        if (!_items.emplace(key, std::move(value)).second) {
            core::ThrowArgumentException("An item with the same key has already been added. Key: " + KeyText(key));
        }
    }

    bool Contains(const Key& key) const override { return _items.contains(key); }

    void Replace(const Key& key, Value value) override {
        // emplace would not overwrite an existing entry, so the old one has to go first.
        _items.erase(key);
        _items.emplace(key, std::move(value));
    }

    // The reference points into the map: it survives changes to other keys but dangles once this
    // key is replaced or removed, or the map is cleared.
    const Value& Get(const Key& key) const override {
        auto found = _items.find(key);
        if (found == _items.end()) {
            core::ThrowKeyNotFoundException("The given key '" + KeyText(key) + "' was not present in the dictionary.");
        }
        return found->second;
    }

    void Remove(const Key& key) override { _items.erase(key); }

    void Clear() override { _items.clear(); }

private:
    static std::string KeyText(const Key& key) {
        std::ostringstream text;
        text << key;
        return text.str();
    }

    std::map<Key, Value> _items;
};

}  // namespace tindrel
