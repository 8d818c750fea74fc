#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/persistence/PlayerPersistence.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Loads the save document, from the backend or from the phone.
class LoadingPlayerProfileProcess final : public Process, public IProgressable, public IProcessName {
public:
    LoadingPlayerProfileProcess(std::shared_ptr<IPlayerMigratableLoader> migratableLoader, bool isRemote)
        : _migratableLoader(std::move(migratableLoader)), _isRemote(isRemote) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }
    std::optional<std::string> ProcessName() const override { return "Loading.Process.LoadingPlayerProfile"; }

private:
    std::shared_ptr<IPlayerMigratableLoader> _migratableLoader;
    bool _isRemote;
    float _progress = 0.0f;
};

}  // namespace tindrel
