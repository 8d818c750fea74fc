#pragma once

namespace tindrel {

// A hangar's item is gone: fired by HangarsManager; heard by AdditionalHangarsCountService and BoxsService.
struct SignalHangarItemRemoved {};

}  // namespace tindrel
