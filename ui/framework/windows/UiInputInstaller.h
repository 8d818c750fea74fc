#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// A scene's UI input, for a scene whose SceneCanvases holds its main canvas
// (ECanvasId::Ui) made with CustomGraphicRaycaster, after InstallWindows:
// IUiFilter (and CustomGraphicRaycaster) as that canvas's raycaster, the
// element mapper UiMapperManager, and the UI input switch UiEventSystem in the
// scene's IHolder<IUiEventSystem>.
void InstallUiInput(di::Container& scene);

}  // namespace tindrel
