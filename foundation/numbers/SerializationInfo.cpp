/*
 * Keeps named entries in one map, each a variant that holds either text or a 32-bit integer. Both
 * getters go through Find, which fails on an unknown name, and then check the kind without
 * converting.
 */
#include "foundation/numbers/SerializationInfo.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

// Adding a name again replaces its entry, even one of the other kind.
void SerializationInfo::AddValue(const std::string& name, std::string value) { _entries[name] = std::move(value); }

void SerializationInfo::AddValue(const std::string& name, int32_t value) { _entries[name] = value; }

const std::variant<std::string, int32_t>& SerializationInfo::Find(const std::string& name) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) throw core::Exception("Member '" + name + "' was not found.");
    return it->second;
}

// The reference points into the map entry, so a later AddValue under the same name changes or
// destroys the text behind it.
const std::string& SerializationInfo::GetString(const std::string& name) const {
    const auto& entry = Find(name);
    if (const auto* text = std::get_if<std::string>(&entry)) return *text;
    throw core::InvalidCastException();
}

// Text "5" is not parsed here; it fails as an invalid cast.
int32_t SerializationInfo::GetInt32(const std::string& name) const {
    const auto& entry = Find(name);
    if (const auto* number = std::get_if<int32_t>(&entry)) return *number;
    throw core::InvalidCastException();
}

}  // namespace tindrel
