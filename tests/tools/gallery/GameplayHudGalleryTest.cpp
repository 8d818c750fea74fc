// The gallery over the composed game with the gameplay HUD's window bound:
// the HUD is drawn and judged with the rest.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/di/Installer.h"
#include "tests/ui/gameplay/hud/GameplayHudRig.h"
#include "tools/gallery/Gallery.h"

namespace tindrel::gallery {
namespace {

namespace fs = std::filesystem;

// Carries the animation from the test into the game's container, since an installer receives
// nothing but the container when it runs.
class HudInstaller final : public di::Installer {
public:
    explicit HudInstaller(std::shared_ptr<testing::RecordingFxAnimation> fx) : _fx(std::move(fx)) {}
    void InstallBindings(di::Container& container) override { testing::InstallTestGameplayHud(container, _fx); }

private:
    std::shared_ptr<testing::RecordingFxAnimation> _fx;
};

// Looks for a single report line, so the content needs no copy: the test adds no screen and reads
// the real folder.
TEST(GameplayHudGallery, TheHudIsDrawnWithoutAFinding) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const fs::path out =
        fs::temp_directory_path() / ("tindrel-gallery-hud-" + std::to_string(std::random_device{}()));
    GalleryOptions options;
    options.Out = out;
    options.Content = fs::path(TINDREL_SOURCE_DIR) / "content";
    auto fx = std::make_shared<testing::RecordingFxAnimation>();
    // The lambda holds its own share of fx, and an installer made by it passes that same object on
    // to the HUD.
    options.Extensions.Game.push_back([fx]() -> std::unique_ptr<di::Installer> { return std::make_unique<HudInstaller>(fx); });
    std::ostringstream printed;
    core::LogCapture quiet;
    // The returned status is not looked at, so findings on other windows do not fail this test.
    RunGallery(options, printed);
    const std::string text = printed.str();
    std::error_code ignored;
    // The pictures can go before the check because it reads the captured text alone. A failed
    // removal is ignored.
    fs::remove_all(out, ignored);

    EXPECT_NE(text.find("GameContext GameplayHud (GameplayHudWindow): GameplayHud.png, no findings\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace tindrel::gallery
