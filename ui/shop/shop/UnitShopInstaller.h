#pragma once

namespace tindrel::di {
class Container;
}  // namespace tindrel::di

namespace tindrel {

// The unit shop window, its rows and its controller. The scene binds the
// tutorial overlay as an IUiController under TutorialOverlayId.
void InstallUnitShop(di::Container& scene);

}  // namespace tindrel
