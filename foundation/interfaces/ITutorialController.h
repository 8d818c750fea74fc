#pragma once

#include <string>

namespace tindrel {

// The tutorial chain as the economy and the progression rules see it: airdrops,
// the automatic merge and periodic saving wait until it is complete.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    virtual bool IsTutorialComplete() const = 0;
    // Runs the named tutorial; the chain counts as incomplete until it ends.
    // False when it is refused because another tutorial runs: nothing changed,
    // and the caller may try again later.
    virtual bool StartTutorial(const std::string& name) = 0;
};

}  // namespace tindrel
