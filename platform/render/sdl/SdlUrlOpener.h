#pragma once

#include <string>

#include "platform/engine/AUrlOpener.h"

namespace tindrel::render {

// Opens a checked http or https address in the system's browser through SDL.
// A failure (no browser, no desktop) is logged; the game goes on.
class SdlUrlOpener final : public engine::AUrlOpener {
protected:
    void Open(const std::string& url) override;
};

}  // namespace tindrel::render
