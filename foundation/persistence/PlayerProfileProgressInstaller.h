#pragma once

#include "platform/di/Installer.h"

namespace tindrel {

// The project-wide stores, holders and loaders of the save document and the
// completed-tutorial record, and the tutorial bookkeeping over them. Each is a
// single instance; each DAO holder gets its side's local and remote store by id.
//
// Needs from the container: the signal bus with the backend's progress reply
// signals declared, the backend facade (IValtorApiManager), the key-value store
// (IDataService) and the player serializer (SerializationInstaller).
class PlayerProfileProgressInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
