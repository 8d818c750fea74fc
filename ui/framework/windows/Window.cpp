/*
 * Reports a window's class from its dynamic type, even through a base pointer.
 */
#include "ui/framework/windows/Window.h"

#include <typeindex>

#include "platform/di/TypeName.h"

namespace tindrel {

std::string Window::WindowType() const { return di::TypeName(std::type_index(typeid(*this))); }

}  // namespace tindrel
