#pragma once

namespace tindrel {

// Every quest of the current list is done.
struct SignalAllQuestsDone {};

}  // namespace tindrel
