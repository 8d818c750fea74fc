#pragma once

#include <string>
#include <string_view>

namespace tindrel {

// Whether this run may push saves to the backend. Turned off for the rest of
// the run when the server's copy could not be read (a transport failure, a
// document we cannot read): the local copy we fell back to may be empty or
// stale, and backing it up would replace the player's real save.
class RemoteBackupState {
public:
    bool IsCanBackUp() const { return _isCanBackUp; }
    const std::string& Reason() const { return _reason; }

    // Logged once, with the first reason.
    void DisableBackUp(std::string_view reason);

private:
    bool _isCanBackUp = true;
    std::string _reason;
};

}  // namespace tindrel
