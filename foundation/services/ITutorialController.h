#pragma once

namespace tindrel {

// The tutorial chain as the economy sees it: airdrops, the automatic merge and
// periodic saving wait until it is complete.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    virtual bool IsTutorialComplete() const = 0;
};

}  // namespace tindrel
