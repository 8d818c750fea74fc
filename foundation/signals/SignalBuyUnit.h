#pragma once

namespace tindrel {

// A unit was bought in the shop: fired by ShopService after SignalGetUnit; counted by GameEventsCollector.
struct SignalBuyUnit {};

}  // namespace tindrel
