#pragma once

#include "foundation/content/settings/AIconsDatabase.h"

namespace tindrel {

// The game's icons by name.
class IIconsDatabase : public AIconsDatabase {};

}  // namespace tindrel
