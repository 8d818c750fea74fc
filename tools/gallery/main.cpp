// tindrel-gallery: every built window of the game drawn offscreen over a new
// player's profile, one picture each, with what is wrong on it.
//
//   tindrel-gallery --out DIR [--content DIR] [--help]

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/core/Log.h"
#include "tools/gallery/Gallery.h"

namespace {

constexpr const char* Usage = "usage: tindrel-gallery --out DIR [--content DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    tindrel::gallery::GalleryOptions options;
    options.Content = TINDREL_DEFAULT_CONTENT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            options.Out = argv[++i];
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            options.Content = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << "tindrel-gallery: unknown argument " << argv[i] << "\n" << Usage;
            return 2;
        }
    }
    if (options.Out.empty()) {
        std::cerr << "tindrel-gallery: --out is missing\n" << Usage;
        return 2;
    }
    // Nothing is shown on a display: the pictures are drawn in memory.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The game's own progress lines stay out of the gallery's; what goes wrong still shows.
    tindrel::core::Log::SetMinimumLevel(tindrel::core::LogLevel::Warning);
    return tindrel::gallery::RunGallery(options, std::cout);
}
