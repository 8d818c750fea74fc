#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/TypeName.h"
#include "ui/framework/windows/Window.h"

namespace tindrel {

// The scene whose window stack holds a window.
enum class WindowScene { Game, Menu, DragTest };

enum class WindowKind { Full, PopUp };

// One controller of a window: its class, its Order and the view class it drives.
struct CatalogueController {
    std::string_view Controller;
    int Order = 0;
    std::string_view View;
};

// The fixed facts of one window: its class, its Name (what opens it by name and
// what WindowState.Name holds while it has focus), its kind, and its controllers
// in drawing order (ascending Order, top first). Arguments lists the controller
// classes in the order the window class takes them, where that order differs.
struct CatalogueWindow {
    static constexpr size_t MaxControllers = 7;

    std::string_view Class;
    std::string_view Name;
    WindowScene Scene = WindowScene::Game;
    WindowKind Kind = WindowKind::Full;
    std::array<CatalogueController, MaxControllers> ControllerSlots{};
    size_t ControllerCount = 0;
    std::array<std::string_view, MaxControllers> ArgumentSlots{};
    size_t ArgumentCount = 0;

    constexpr CatalogueWindow(std::string_view windowClass, std::string_view name, WindowScene scene, WindowKind kind,
                              std::initializer_list<CatalogueController> controllers,
                              std::initializer_list<std::string_view> arguments = {})
        : Class(windowClass), Name(name), Scene(scene), Kind(kind) {
        if (controllers.size() == 0 || controllers.size() > MaxControllers) throw "a window has one to seven controllers";
        if (arguments.size() != 0 && arguments.size() != controllers.size()) throw "arguments name every controller";
        for (const CatalogueController& controller : controllers) ControllerSlots[ControllerCount++] = controller;
        for (std::string_view argument : arguments) ArgumentSlots[ArgumentCount++] = argument;
    }

    constexpr bool IsPopUp() const { return Kind == WindowKind::PopUp; }
    constexpr std::span<const CatalogueController> Controllers() const { return {ControllerSlots.data(), ControllerCount}; }
    // The controller classes in the window class's argument order.
    std::vector<std::string_view> Arguments() const;
};

namespace WindowCatalogue {

// Every window of the system: the game scene's, then the menu's, then the drag test scene's.
std::span<const CatalogueWindow> Windows();
// The window of that class; null when the catalogue has none.
const CatalogueWindow* Find(std::string_view windowClass);

// What is wrong with a scene's windows as its window stack sees them: a
// catalogue window of the scene bound twice or not at all, a window type or
// a Name bound twice, a catalogue window whose Name or kind is not the
// table's. Empty when nothing is.
std::vector<std::string> CheckSceneWindows(WindowScene scene, const std::vector<std::shared_ptr<Window>>& windows);

}  // namespace WindowCatalogue

// Checks, when the scene's container starts, that the scene's windows are the
// catalogue's (CheckSceneWindows) and stops the start naming every fault.
//   scene.Bind<SceneWindowsCheck>().AsSingle().NonLazy().WithArguments(WindowScene::Menu);
class SceneWindowsCheck final : public di::IInitializable {
public:
    using Deps = di::Inject<di::AllLocal<Window>, di::Arg<WindowScene>>;

    SceneWindowsCheck(std::vector<std::shared_ptr<Window>> windows, WindowScene scene)
        : _windows(std::move(windows)), _scene(scene) {}

    void Initialize() override;

private:
    std::vector<std::shared_ptr<Window>> _windows;
    WindowScene _scene;
};

// Marks a catalogue window whose screens are built and bound in the scene, so
// that a check can tell every window of the catalogue is a built one.
struct BuiltWindow {
    std::string Class;
};

// Binds a built window of the scene, under Window and its own class, single.
// Every window with screens is bound this way.
template <class TWindow>
void BindWindow(di::Container& scene) {
    scene.Bind<Window, TWindow>().template To<TWindow>().AsSingle();
    scene.Bind<BuiltWindow>().FromInstance(std::make_shared<BuiltWindow>(BuiltWindow{di::TypeName<TWindow>()}));
}

}  // namespace tindrel
