#pragma once

namespace tindrel::engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Whether the device has a way to the internet, as the system reports it.
// It says nothing about whether a given server answers.
class IReachability {
public:
    virtual ~IReachability() = default;

    virtual NetworkReachability InternetReachability() const = 0;
    bool IsInternetReachable() const { return InternetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace tindrel::engine
