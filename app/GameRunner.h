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
class IFrameSink;
struct PlayerSummary;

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
//
// The same loop serves a window and a headless run: a window (the frame sink)
// posts the player's pointer input before each frame, draws the stage after it
// and asks to close, which ends the run as the frame limit does; a headless run
// has no sink. A pointer script (--input) plays its steps through the same input
// stage in both. With --screenshot the frame limit's frame is drawn into the
// file and the run ends there, through the save when the game scene was
// reached. Once the game scene was reached, the end of the run logs the
// player's summary and, with --summary, writes it.
class GameRunner {
public:
    // Frames the backup's answer may take after the frame limit.
    static constexpr int64_t SaveFrames = 600;

    // Read once a frame: the name of what asks the run to stop, empty while nothing does.
    using StopRequest = std::function<std::string_view()>;

    // No sink: headless; a run that is not headless then fails, as the build has no window.
    GameRunner(IGameComposition& composition, AppOptions options, IFramePacer& pacer, StopRequest stop = {},
               IFrameSink* sink = nullptr);

    // The process's exit code: 0 on success, 1 on failure.
    int Run();

private:
    int Fail(const std::string& message);
    // Logs the summary line and writes the summary file; false when the file cannot be written.
    bool Report(const PlayerSummary& summary);

    IGameComposition& _composition;
    AppOptions _options;
    IFramePacer& _pacer;
    StopRequest _stop;
    IFrameSink* _sink;
};

}  // namespace tindrel::app
