#pragma once

#include "foundation/content/settings/AIconsDatabase.h"

namespace tindrel {

// The shop's icons by name.
class IShopIconsDatabase : public AIconsDatabase {};

}  // namespace tindrel
