#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "startup/composition/GameComposition.h"
#include "tools/gallery/Findings.h"

namespace tindrel::gallery {

struct GalleryOptions {
    // Where the pictures go; made when missing.
    std::filesystem::path Out;
    // The content tables, screens and art.
    std::filesystem::path Content;
    // Installers added after the game's own in each container (tests bind windows there).
    CompositionExtensions Extensions;
};

// One window drawn.
struct WindowReport {
    // The scene context it was opened in.
    std::string Scene;
    std::string Name;
    std::string Type;
    std::filesystem::path Picture;
    std::vector<Finding> Findings;
    // Why it could not be opened or drawn; empty when it was.
    std::string Failure;
};

// The game composed as it runs, against the local backend served in this
// process over loopback on a fresh database, with a fresh data folder: a new
// player's profile. In the menu scene (where the start waits for the privacy
// consent) and then in the playable game scene, every bound window is opened
// through its scene's window stack (SignalWindowOpen), drawn offscreen into
// <Out>/<Name>.png and judged, and the stack is put back as it was. A window
// whose opening puts nothing on screen is a failure.
// A second new player then walks the tutorial chain, each step done with the
// pointer, and every step is drawn as it is arranged, with its guide text,
// finger and ring, into <Out>/Tutorial.<Tutorial>.<Step>.png (a step name met
// again in its tutorial gets ".2", ".3", ...) and judged on its window and the
// overlay; the steps of the window tutorials are counted, not drawn. Prints one line per picture and a last line with the
// counts to `out`; the exit code is 0 when everything was drawn without a finding.
int RunGallery(const GalleryOptions& options, std::ostream& out);

}  // namespace tindrel::gallery
