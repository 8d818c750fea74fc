#pragma once

namespace tindrel {

// The store is ready: prices can be read and products bought. Fired by the store
// adapter; heard by the in-app shop's categories and the offer service.
struct SignalPaymentInitialized {};

}  // namespace tindrel
