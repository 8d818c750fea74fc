#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace tindrel::di {

// Readable class name for messages and log tags: demangled, namespaces dropped
// ("tindrel::Menu::AuthorizationService" -> "AuthorizationService").
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace tindrel::di
