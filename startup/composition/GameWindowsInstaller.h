#pragma once

#include "platform/di/Installer.h"

namespace tindrel {

// The last installer of the game scene: a check, when the scene starts, that
// the scene's windows are the catalogue's: each built and bound once
// (BindWindow), with its Name and kind. A failed check stops the scene's
// start naming every fault, so a catalogue window left unbound never ships.
class GameWindowsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
