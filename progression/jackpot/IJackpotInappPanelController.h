#pragma once

namespace tindrel {

// The jackpot panel of the in-app shop.
class IJackpotInappPanelController {
public:
    virtual ~IJackpotInappPanelController() = default;
    // Registers the panel as the listener of the shown pool, which it then displays.
    virtual void JackpotPoolListen() = 0;
};

}  // namespace tindrel
