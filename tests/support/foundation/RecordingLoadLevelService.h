#pragma once

#include <vector>

#include "foundation/interfaces/ILoadLevelService.h"

namespace tindrel::testing {

// Records the scene changes asked for; each game load keeps its remote flag.
// Refuse turns every later call down, as a busy loading does.
class RecordingLoadLevelService final : public ILoadLevelService {
public:
    bool LoadGame(bool isRemote) override {
        GameLoads.push_back(isRemote);
        return !Refuse;
    }
    bool LoadMenu() override {
        ++MenuLoads;
        return !Refuse;
    }

    std::vector<bool> GameLoads;
    int MenuLoads = 0;
    bool Refuse = false;
};

}  // namespace tindrel::testing
