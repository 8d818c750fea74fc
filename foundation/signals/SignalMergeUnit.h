#pragma once

namespace tindrel {

// Two units merged: fired by DragResolver; heard by LevelLocationsService and counted by GameEventsCollector.
struct SignalMergeUnit {};

}  // namespace tindrel
