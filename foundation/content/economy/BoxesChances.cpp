/*
 * Finds the chances of a box type by scanning the row list, where the first row of a type wins and
 * a type without a row fails with its name in the message.
 */
#include "foundation/content/economy/BoxesChances.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const BoxChanceVo& BoxesChances::GetBoxChance(BoxType type) const {
    const BoxChanceVo* row = FindFirst(Boxes, [&](const BoxChanceVo& r) { return r.Type == type; });
    if (row == nullptr) ThrowContentMiss("[BoxesChances] Model not found type: " + NameOf(type));
    return *row;
}

std::shared_ptr<BoxesChances> BoxesChances::ReadJson(std::string_view text) {
    return ReadTable<BoxesChances>(text);
}

}  // namespace tindrel
