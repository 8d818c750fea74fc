#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// The cards list and card info, the card level-up, the coach selection, the
// coach platform of the scene and the active bonuses, bound into the game scene.
void InstallCards(di::Container& scene);

}  // namespace tindrel
