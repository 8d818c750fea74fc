#pragma once

#include <string>

namespace tindrel {

// Which tutorials the player has completed, kept on the backend.
class ITutorialSaveService {
public:
    virtual ~ITutorialSaveService() = default;
    virtual void AddCompleted(const std::string& tutorialName) = 0;
    // The empty text when none is completed.
    virtual std::string GetLastCompletedTutorial() = 0;
    // Exact, case-sensitive.
    virtual bool IsCompleted(const std::string& tutorialName) = 0;
    // Saves the record remotely.
    virtual void Save() = 0;
};

}  // namespace tindrel
