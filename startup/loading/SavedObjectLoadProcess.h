#pragma once

#include <optional>
#include <string>
#include <utility>

#include "startup/loading/WorkAheadProcess.h"

namespace tindrel {

// A step that loads a saved object through its loader. The load needs no
// earlier step's answer, so it begins when the list starts.
class SavedObjectLoadProcess : public WorkAheadProcess, public IProcessName {
public:
    std::optional<std::string> ProcessName() const final { return _processName; }

protected:
    SavedObjectLoadProcess(std::string processName, float startProgress, float answerProgress)
        : WorkAheadProcess(startProgress, answerProgress, false), _processName(std::move(processName)) {}

    // Starts the load; onLoaded runs once when it has ended, whatever it found.
    virtual void Load(std::function<void()> onLoaded) = 0;

private:
    void Work(std::function<void()> onDone) final { Load(std::move(onDone)); }

    std::string _processName;
};

}  // namespace tindrel
