#pragma once

#include "platform/di/Installer.h"

namespace tindrel {

// The last installer of the game scene: a stand-in for every catalogue window
// of the game scene that no installer before it bound built (BindWindow), and
// a check, when the scene starts, that the scene's windows are the
// catalogue's: each bound once, with its Name and kind. A failed check stops
// the scene's start naming every fault.
class GameWindowsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
