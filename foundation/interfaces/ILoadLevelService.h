#pragma once

namespace tindrel {

// The scene loading of the start-up, as the menu and the game need it.
class ILoadLevelService {
public:
    virtual ~ILoadLevelService() = default;
    // Loads the game scene through the loading steps; isRemote: the save document
    // is read from the backend. False (nothing starts) while a scene change runs.
    virtual bool LoadGame(bool isRemote) = 0;
    // Tears the game scene down and loads the menu. False (nothing starts) while
    // a scene change runs.
    virtual bool LoadMenu() = 0;
};

}  // namespace tindrel
