#pragma once

namespace tindrel {

// Whether a free lootbox is ready: fired by HideSidebarButtonSystem; heard by the HUD's lootbox button.
struct SignalFreeLootboxAvailable {
    bool IsAvailable = false;

    SignalFreeLootboxAvailable() = default;
    explicit SignalFreeLootboxAvailable(bool isAvailable) : IsAvailable(isAvailable) {}
};

}  // namespace tindrel
