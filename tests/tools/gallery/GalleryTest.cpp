// The gallery over the composed game against its in-process backend: the
// windows bound in the game scene are each opened through the window stack,
// drawn into their picture and judged on what their opening put on screen.
// A second new player walks the tutorial chain and each step is drawn as it
// is arranged.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiController.h"
#include "ui/framework/windows/Window.h"
#include "tools/gallery/Gallery.h"

namespace tindrel::gallery {
namespace {

namespace fs = std::filesystem;

// A full window of plain parts: nothing to find.
constexpr const char* CleanScreen = R"({"root": {
  "name": "GalleryClean",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "widgets": [{"type": "image", "sprite": "ui/background"}],
  "children": [
    {"name": "Panel", "rect": {"sizeDelta": [600, 600]}, "widgets": [{"type": "image", "sprite": "ui/panel"}],
     "children": [
       {"name": "Title", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [500, 80]},
        "widgets": [{"type": "text", "value": "Gallery", "fontSize": 40}]},
       {"name": "Ok", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [240, 90]},
        "widgets": [{"type": "image", "sprite": "ui/button_green"}, {"type": "button"}],
        "children": [{"name": "Caption", "rect": {"sizeDelta": [200, 60]},
                      "widgets": [{"type": "text", "value": "Ok", "fontSize": 32}]}]}]}]}})";

// A pop-up with a sprite the catalogue lacks and a text showing its key.
constexpr const char* FaultyScreen = R"({"root": {
  "name": "GalleryFaulty",
  "rect": {"sizeDelta": [500, 400]},
  "widgets": [{"type": "image", "sprite": "ui/no_such_panel"}],
  "children": [
    {"name": "Message", "rect": {"sizeDelta": [400, 100]},
     "widgets": [{"type": "text", "value": "Ui.Gallery.Message", "localizationKey": "Ui.Gallery.Message",
                  "fontSize": 30}]}]}})";

// The test's own canvas over the game's, taken off the stage with the scene.
class TestCanvas final : public di::IDisposeHook {
public:
    using Deps = di::Inject<UiStage>;
    // Stage is declared before Root, so it is filled first and Root's initialiser can call
    // AddCanvas through it. The stage parameter has been moved from by then, so Root must read the
    // member, and swapping the two fields would call through an empty pointer.
    explicit TestCanvas(std::shared_ptr<UiStage> stage) : Stage(std::move(stage)), Root(Stage->AddCanvas("GalleryTest", 10)) {}
    void Dispose() override { Stage->RemoveCanvas(*Root); }

    // Kept for two uses: BindView loads its screens through this stage, and Dispose takes the
    // canvas off it.
    std::shared_ptr<UiStage> Stage;
    std::shared_ptr<ui::Node> Root;
};

// The number does nothing but make separate types, so that TestView<0> and TestView<1> can have
// separate bindings in one container.
template <int N>
class TestView final : public ScreenView {
public:
    using ScreenView::ScreenView;
};

// Deps and the constructor name the view of the same number, which ties controller 0 to view 0 and
// controller 1 to view 1.
template <int N>
class TestController final : public UiController<TestView<N>> {
public:
    using Deps = di::Inject<TestView<N>>;
    explicit TestController(std::shared_ptr<TestView<N>> view) : UiController<TestView<N>>(std::move(view)) {}
    int Order() const override { return 1; }
};

// Name() returns "GalleryClean", which the test expects in the report line and as the stem of the
// picture's file name. The class name is expected there too, in brackets, so renaming either one
// changes the expected text.
class CleanWindow final : public WindowOf<TestController<0>> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "GalleryClean"; }
};

class FaultyWindow final : public WindowOf<TestController<1>>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "GalleryFaulty"; }
};

// Binds a view and its controller for one screen. The lambda copies the pointer and not the
// characters, so the screen name must outlive the container, as the string literals passed by
// TestWindows do.
template <int N>
void BindView(di::Container& container, const char* screen) {
    container.Bind<TestView<N>>()
        .FromMethod([screen](di::Container& owner) {
            // Resolving the canvas here, inside the factory, puts off adding it to the stage until
            // a view is first needed.
            auto canvas = owner.Resolve<TestCanvas>();
            auto root = canvas->Stage->Screens().Instantiate(screen, canvas->Root.get());
            // The screen starts inactive, so a picture that shows it proves that opening the
            // window switched it on.
            root->SetActive(false);
            return std::make_shared<TestView<N>>(std::move(root));
        })
        .AsSingle();
    container.Bind<TestController<N>>().AsSingle();
}

class TestWindows final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override {
        // One canvas serves both views. Its name, "GalleryTest", is the first part of the node
        // paths in the expected findings.
        container.Bind<TestCanvas>().AsSingle();
        BindView<0>(container, "GalleryClean");
        BindView<1>(container, "GalleryFaulty");
        // Both windows are bound under the base type Window, side by side, and the report is
        // expected to have a line for either of them.
        container.Bind<Window>().To<CleanWindow>().AsSingle();
        container.Bind<Window>().To<FaultyWindow>().AsSingle();
    }
};

class Folder {
public:
    // The random number makes it unlikely that two runs at the same time, or a folder left by an
    // earlier run, share a path.
    explicit Folder(const std::string& name)
        : _path(fs::temp_directory_path() / ("tindrel-gallery-test-" + name + "-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(_path);
    }
    // The overload with an error code reports a failed removal without throwing. An exception
    // leaving a destructor would end the whole test program.
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Runs the gallery once over a copy of the content with the two test screens added, then checks
// the printed report, the files written and the size of three pictures. Most checks carry the
// whole report as their message, since a failure can seldom be understood from one line.
TEST(GalleryTest, EveryBoundWindowIsDrawnAndJudgedOnWhatItsOpeningShows) {
    // Set before RunGallery so that SDL finds it when it starts its video and needs no display.
    // The last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Folder content("content");
    Folder out("out");
    // Working on a copy lets the two test screens lie beside the real ones without writing into
    // the source tree.
    fs::copy(fs::path(TINDREL_SOURCE_DIR) / "content", content.Path(), fs::copy_options::recursive);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the gallery reads it. The file's stem is the screen name that BindView passes to
    // Instantiate.
    std::ofstream(content.Path() / "screens" / "GalleryClean.json") << CleanScreen;
    std::ofstream(content.Path() / "screens" / "GalleryFaulty.json") << FaultyScreen;

    GalleryOptions options;
    options.Out = out.Path() / "pictures";
    options.Content = content.Path();
    // The list takes a function that makes an installer, not a finished one, so the run creates
    // and owns its own TestWindows.
    options.Extensions.Game.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<TestWindows>(); });
    std::ostringstream printed;
    core::LogCapture quiet;
    const int status = RunGallery(options, printed);
    const std::string text = printed.str();

    EXPECT_EQ(status, 1) << text;
    EXPECT_NE(text.find("GameContext GalleryClean (CleanWindow): GalleryClean.png, no findings\n"), std::string::npos)
        << text;
    // The faulty screen has one fault of either kind: its root image names a sprite outside the
    // catalogue, and the value of its Message text equals its localization key. The paths run from
    // the canvas through the screen's root down to the node.
    EXPECT_NE(text.find("GameContext GalleryFaulty (FaultyWindow): GalleryFaulty.png, 2 findings: missing sprite "
                        "GalleryTest/GalleryFaulty: \"ui/no_such_panel\" is not in the sprite catalogue; raw "
                        "localization key GalleryTest/GalleryFaulty/Message: shows its key \"Ui.Gallery.Message\"\n"),
              std::string::npos)
        << text;
    // The game's own built windows are drawn beside the test's.
    const std::size_t summary = text.rfind("tindrel-gallery: ");
    // An assertion that stops the test, because npos + 17 would wrap round to 16 and the next line
    // would read a number from an unrelated place.
    ASSERT_NE(summary, std::string::npos) << text;
    // 17 is the length of "tindrel-gallery: ", so the text starts at the count and stoi stops at
    // the blank after the digits. Two is the floor because the test itself adds two windows.
    EXPECT_GE(std::stoi(text.substr(summary + 17)), 2) << text;
    EXPECT_NE(text.find(" windows drawn into " + options.Out.string() + ", ", summary), std::string::npos) << text;
    // The chain as a new player walks it, a picture per step on a built
    // window; the speed boost waits for a later level-up and is counted.
    std::istringstream lines(text);
    // Checks by line, so that a ": not drawn: " elsewhere in the report does not fail the
    // tutorial.
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Tutorial ")) { EXPECT_EQ(line.find(": not drawn: "), std::string::npos) << line; }
    }
    EXPECT_NE(text.find("Tutorial Intro.Welcome (TutorialGit): Tutorial.Intro.Welcome.png, no findings\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" tutorial steps drawn, ", summary), std::string::npos) << text;
    // A step's name becomes part of its file name: "Intro.Welcome" is looked for as
    // "Tutorial.Intro.Welcome.png".
    for (const char* step :
         {"Intro.Welcome", "Intro.Track", "BuyUnits.Intro", "BuyUnits.Buy", "BuyUnits.Buy.2", "Merge.MergeUnit",
          "Merge.CloseUnlockedPanel", "Income.CatToRunway", "Income.Earnings", "LevelUp.MergeUnit",
          "LevelUp.CloseLevelUp", "MergeLevelUp.MergeUnit.2", "MergeLevelUp.CloseUnlockedPanel", "LastIncome.CatToRunway",
          "LastIncome.Done"}) {
        EXPECT_TRUE(fs::exists(options.Out / ("Tutorial." + std::string(step) + ".png"))) << step << "\n" << text;
    }
    // These two steps must leave no picture, which shows that the walk does not draw steps it has
    // not reached.
    EXPECT_FALSE(fs::exists(options.Out / "Tutorial.SpeedBoost.Intro.png")) << text;
    EXPECT_FALSE(fs::exists(options.Out / "Tutorial.UnitShop.Intro.png")) << text;
    // Loading the files proves that they hold readable pictures, which their mere existence would
    // not. The null check stops the test because the size is read through the pointer next.
    for (const char* picture : {"GalleryClean.png", "GalleryFaulty.png", "Tutorial.Merge.MergeUnit.png"}) {
        SDL_Surface* loaded = IMG_Load((options.Out / picture).string().c_str());
        ASSERT_NE(loaded, nullptr) << picture;
        EXPECT_EQ(loaded->w, 720);
        EXPECT_EQ(loaded->h, 1280);
        SDL_FreeSurface(loaded);
    }
}

}  // namespace
}  // namespace tindrel::gallery
