#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// The location map with its opening animation, the move's confirmation and
// the location information pop-up.
void InstallLocationScreens(di::Container& scene);

}  // namespace tindrel
