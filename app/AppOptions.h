#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::app {

// What the command line asks of one run of the game.
struct AppOptions {
    // Frames without a window: nothing is drawn and no display is needed.
    bool Headless = false;
    // The backend's domain, always ending in "/" ("http://127.0.0.1:PORT/"); the
    // settings asset's when empty.
    std::string Backend;
    // Where the stored preferences live; the user's data directory when empty.
    std::filesystem::path DataFolder;
    // The content tables and settings assets.
    std::filesystem::path Content;
    // The run ends after this many frames; none: when the application quits.
    std::optional<int64_t> FrameLimit;
    // Headless runs have no player to press the consent button; this presses it.
    bool AcceptPrivacyPolicy = false;
    // Frame FrameLimit is drawn into this PNG, then the run ends; empty: none.
    std::filesystem::path Screenshot;
    // A JSON list of pointer steps replayed on the UI; empty: none.
    std::filesystem::path Input;
    // Where the player's state is written as JSON when the run ends; empty: nowhere.
    std::filesystem::path Summary;
    // Headless only: the tutorial counts as done and no step runs.
    bool SkipTutorial = false;
    bool Help = false;
};

inline constexpr std::string_view AppUsage =
    "usage: tindrel [--headless] [--backend URL] [--data DIR] [--content DIR] [--frames N] "
    "[--accept-privacy-policy] [--screenshot FILE] [--input FILE] [--summary FILE] "
    "[--skip-tutorial]";

// Throws core::ArgumentException naming the offending argument.
AppOptions ParseAppArguments(const std::vector<std::string>& arguments, std::filesystem::path defaultContent);

}  // namespace tindrel::app
