#pragma once

namespace tindrel {

// The id under which the scene binds its tutorial overlay's controller as an
// IUiController, for windows of screen libraries that cannot name its class:
//   di::WithId<IUiController, TutorialOverlayId>
inline constexpr char TutorialOverlayId[] = "TutorialViewController";

}  // namespace tindrel
