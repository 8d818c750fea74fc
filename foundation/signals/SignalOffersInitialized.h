#pragma once

namespace tindrel {

// The offer list is built: fired by the offer service; heard by the offer listener.
struct SignalOffersInitialized {};

}  // namespace tindrel
