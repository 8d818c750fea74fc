#pragma once

namespace tindrel {

// The current language was assigned (also when it stayed the same).
struct SignalLanguageChanged {};

}  // namespace tindrel
