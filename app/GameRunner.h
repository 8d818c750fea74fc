#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/IGameComposition.h"

namespace tindrel::app {

class IFramePacer;

// One run of the game: builds the project container, loads the first scene and
// drives frames, logging each loading step with its progress. A run ends well
// when the game scene was reached and, at the frame limit, the save was backed
// up; it ends badly (non-zero, with one clear line in the log) when the start
// fails, a notice stops the start-up, the frame limit comes first, the
// backup is refused, or the local save could not be stored.
class GameRunner {
public:
    // Frames the backup's answer may take after the frame limit.
    static constexpr int64_t SaveFrames = 600;

    GameRunner(IGameComposition& composition, AppOptions options, IFramePacer& pacer);

    // The process's exit code: 0 on success, 1 on failure.
    int Run();

private:
    int Fail(const std::string& message);

    IGameComposition& _composition;
    AppOptions _options;
    IFramePacer& _pacer;
};

}  // namespace tindrel::app
