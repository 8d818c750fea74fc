#pragma once

#include "foundation/content/settings/AIconsDatabase.h"

namespace tindrel {

class IIconsDatabase : public AIconsDatabase {};

}  // namespace tindrel
