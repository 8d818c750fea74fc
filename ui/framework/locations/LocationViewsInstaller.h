#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// The map's item factory, the hatch marks and the path drawing, in the game scene.
void InstallLocationViews(di::Container& scene);

}  // namespace tindrel
