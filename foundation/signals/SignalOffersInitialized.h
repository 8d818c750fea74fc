#pragma once

namespace tindrel {

struct SignalOffersInitialized {};

}  // namespace tindrel
