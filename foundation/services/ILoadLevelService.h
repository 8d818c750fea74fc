#pragma once

namespace tindrel {

// The scene loading of the start-up, as the game needs it.
class ILoadLevelService {
public:
    virtual ~ILoadLevelService() = default;
    // Tears the game scene down and loads the menu.
    virtual void LoadMenu() = 0;
};

}  // namespace tindrel
