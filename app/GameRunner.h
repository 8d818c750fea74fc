#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "app/IGameComposition.h"

namespace tindrel::app {

class IFramePacer;

// One run of the game: builds the project container, loads the first scene and
// drives frames, logging each loading step with its progress. A run ends well
// when the game scene was reached and, at the frame limit, the save was backed
// up; it ends badly (non-zero, with one clear line in the log) when the start
// fails, a notice stops the start-up, the frame limit comes first, the backup
// is refused, or the local save could not be stored. A stop request (a signal)
// in the game ends the run as the frame limit does, through the save; before
// the game scene it ends the run at once, as a failure. A headless run on a
// data folder where the privacy policy was never accepted fails at once unless
// the options accept it.
class GameRunner {
public:
    // Frames the backup's answer may take after the frame limit.
    static constexpr int64_t SaveFrames = 600;

    // Read once a frame: the name of what asks the run to stop, empty while nothing does.
    using StopRequest = std::function<std::string_view()>;

    GameRunner(IGameComposition& composition, AppOptions options, IFramePacer& pacer, StopRequest stop = {});

    // The process's exit code: 0 on success, 1 on failure.
    int Run();

private:
    int Fail(const std::string& message);

    IGameComposition& _composition;
    AppOptions _options;
    IFramePacer& _pacer;
    StopRequest _stop;
};

}  // namespace tindrel::app
