/*
 * Sets up a real UiStage over a temporary content folder, for tests that load screens. StageRig
 * first gets its folder with minimal art catalogues, then builds the stage on it and binds both
 * stage and canvases in the container. Screens are added afterwards through Content.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/di/Container.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel::testing {

// A content folder of the test's own (art catalogues and the screens the test
// writes), removed with the test.
class ContentFolder {
public:
    ContentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tindrel-content-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
        // writable buffer, and each rig gets a folder of its own.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _root = pattern;
        // Made before the first Write, because opening a file stream does not create folders.
        std::filesystem::create_directories(_root / "art");
        std::filesystem::create_directories(_root / "screens");
        Write("art/sprites.json", R"({"sprites": {"ui/panel": {"shape": "rect", "fill": "#FFFFFF"}}})");
        Write("art/fonts.json", R"({"default": "Regular", "fonts": {"Regular": {"file": "DejaVuSans.ttf"}}})");
    }
    ~ContentFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::filesystem::remove_all(_root, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        // Truncates, so writing the same path again replaces the old text.
        std::ofstream(_root / relative, std::ios::binary | std::ios::trunc) << text;
    }
    void WriteScreen(const std::string& name, const std::string& json) const { Write("screens/" + name + ".json", json); }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// A stage over a content folder and a scene container holding the stage and
// the scene's main canvas under ECanvasId::Ui.
struct StageRig {
    StageRig() {
        Stage = std::make_shared<UiStage>(Content.Root(), nullptr);
        Container.Bind<UiStage>().FromInstance(Stage);
        Container.Bind<SceneCanvases>().AsSingle();
        Canvases = Container.Resolve<SceneCanvases>();
        Canvases->Add(static_cast<int>(ECanvasId::Ui), Stage->AddCanvas("Canvas", 0));
    }

    // Declared first, so the folder exists before the stage is built and is removed after the
    // stage is released.
    ContentFolder Content;
    std::shared_ptr<UiStage> Stage;
    di::Container Container;
    std::shared_ptr<SceneCanvases> Canvases;
};

}  // namespace tindrel::testing
