#pragma once

namespace tindrel {

// Scene changes of the game: here only the way back to the menu scene, whose
// start-up flow checks the connection again.
class ILoadLevelService {
public:
    virtual ~ILoadLevelService() = default;
    virtual void LoadMenu() = 0;
};

}  // namespace tindrel
