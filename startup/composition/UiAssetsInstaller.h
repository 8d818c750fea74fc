#pragma once

#include "platform/di/Installer.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel {

// The game scene's canvases on the UI stage, kept by the scene's
// SceneCanvases and taken off the stage when the scene ends:
//   main canvas           ECanvasId::Ui, sorting order 0: the parent of the screen views;
//   notifications canvas  key NotificationsCanvasKey, sorting order 2, above every window;
//   coordinates canvas    ECanvasId::CoordinatesConversion, sorting order 0, for
//                         conversions between world and canvas positions.
// The two bound canvases resolve as ui::Node by their ECanvasId.
class UiAssetsInstaller final : public di::Installer {
public:
    static constexpr int CanvasSortingOrder = 0;
    static constexpr int NotificationsCanvasSortingOrder = 2;
    // Not an ECanvasId: nothing resolves the notifications canvas but its view.
    static constexpr int NotificationsCanvasKey = 2;

    void InstallBindings(di::Container& container) override;
};

// Everything the game scene binds over the stage's pointer input. The main
// canvas takes its hits through a plain graphic raycaster, and the scene
// binds nothing of its own over it.
void InstallGameUiInput(di::Container& game);

}  // namespace tindrel
