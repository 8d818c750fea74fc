/*
 * Builds the merge-chest table by passing its JSON text to the shared reader.
 */
#include "foundation/content/economy/ChestsDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<ChestsDatabase> ChestsDatabase::ReadJson(std::string_view text) {
    return ReadTable<ChestsDatabase>(text);
}

}  // namespace tindrel
