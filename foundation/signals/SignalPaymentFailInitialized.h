#pragma once

namespace tindrel {

// The store failed to initialise; purchases end in a notice from then on.
struct SignalPaymentFailInitialized {};

}  // namespace tindrel
