#pragma once

namespace tindrel {

// The withdrawal button was used: fired by the HUD; counted by GameEventsCollector.
struct SignalWithdrawalClick {};

}  // namespace tindrel
