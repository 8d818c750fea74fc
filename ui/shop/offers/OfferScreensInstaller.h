#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// The offer window and the offer buttons of the HUD's side bar.
void InstallOfferScreens(di::Container& scene);

}  // namespace tindrel
