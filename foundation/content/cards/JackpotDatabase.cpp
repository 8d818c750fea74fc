/*
 * Builds the jackpot table by handing its JSON text to the shared reader.
 */
#include "foundation/content/cards/JackpotDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<JackpotDatabase> JackpotDatabase::ReadJson(std::string_view text) {
    return ReadTable<JackpotDatabase>(text);
}

}  // namespace tindrel
