/*
 * Finds a card's settings by scanning the rows for its id, and builds the table from JSON text
 * through ReadTable.
 */
#include "foundation/content/cards/CardSettingsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const CardSettingsVo& CardSettingsDatabase::Get(int32_t id) const {
    const CardSettingsVo* row = FindFirst(cardSettingsVos, [&](const CardSettingsVo& r) { return r.Id == id; });
    // This call must not return, because the next line dereferences row.
    if (row == nullptr) ThrowContentMiss(core::Format("[{0}] Card with id: {1} not found", {"CardSettingsDatabase", id}));
    return *row;
}

std::shared_ptr<CardSettingsDatabase> CardSettingsDatabase::ReadJson(std::string_view text) {
    return ReadTable<CardSettingsDatabase>(text);
}

}  // namespace tindrel
