#pragma once

#include <string>
#include <string_view>

#include "platform/engine/IUrlOpener.h"

namespace tindrel::engine {

// Base of every address opener: it checks the address once, here, so no
// platform opener can be handed a script, file or custom-scheme address.
// Accepted: "http://" or "https://" (scheme in any case), a non-empty host,
// and no white space or control characters anywhere.
class AUrlOpener : public IUrlOpener {
public:
    static bool IsOpenable(std::string_view url);

    bool OpenURL(std::string_view url) final;

protected:
    // Called with checked addresses only.
    virtual void Open(const std::string& url) = 0;
};

}  // namespace tindrel::engine
