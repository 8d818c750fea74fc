#pragma once

#include <string>

namespace tindrel {

// The login token store.
class IAuthorazationService {
public:
    virtual ~IAuthorazationService() = default;

    virtual bool IsAuthorized() const = 0;
    virtual const std::string& Token() const = 0;
    // Loads the stored token.
    virtual void Initialize() = 0;
    virtual void SetToken(const std::string& token) = 0;
    // Forgets the token; does nothing when there is none.
    virtual void LogOut() = 0;
};

}  // namespace tindrel
