/*
 * Names the storage side; ALoader marks load results Local or Remote.
 */
#pragma once

namespace tindrel {

enum class DaoType { None = 0, Local = 1, Remote = 2 };

}  // namespace tindrel
