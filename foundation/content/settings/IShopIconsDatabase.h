#pragma once

#include "foundation/content/settings/AIconsDatabase.h"

namespace tindrel {

class IShopIconsDatabase : public AIconsDatabase {};

}  // namespace tindrel
