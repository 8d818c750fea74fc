/*
 * Keys for the two tints that ItemTint looks up.
 */
#pragma once

namespace tindrel {

enum class TintType {
    Working = 0,
    Default = 1,
};

}  // namespace tindrel
