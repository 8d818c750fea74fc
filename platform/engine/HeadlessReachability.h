/*
 * Answers reachability queries from a stored value, so the reported network can be switched at
 * will.
 */
#pragma once

#include "platform/engine/IReachability.h"

namespace tindrel::engine {

// Reachable over the local network unless told otherwise.
class HeadlessReachability final : public IReachability {
public:
    explicit HeadlessReachability(NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork)
        : _reachability(reachability) {}

    NetworkReachability InternetReachability() const override { return _reachability; }
    // IsInternetReachable follows the new value from the next call; nobody is notified.
    void Set(NetworkReachability reachability) { _reachability = reachability; }

private:
    NetworkReachability _reachability;
};

}  // namespace tindrel::engine
