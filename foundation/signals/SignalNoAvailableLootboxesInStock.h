#pragma once

namespace tindrel {

// No lootbox of the kind is left in stock; LootboxService turns it into a notice.
struct SignalNoAvailableLootboxesInStock {};

}  // namespace tindrel
