#pragma once

namespace tindrel {

struct SignalNoAvailableLootboxesInStock {};

}  // namespace tindrel
