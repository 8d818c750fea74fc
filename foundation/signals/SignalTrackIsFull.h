#pragma once

namespace tindrel {

// The track has no free place: fired by IncomeManager; counted by GameEventsCollector.
struct SignalTrackIsFull {};

}  // namespace tindrel
