#pragma once

#include "foundation/settings/SocialNetworkType.h"
#include "platform/ui/widgets/Button.h"

namespace tindrel {

// A share button of a screen and the network it shares on.
struct ShareButton {
    tindrel::SocialNetworkType SocialNetworkType = tindrel::SocialNetworkType::None;
    ui::Button* Button = nullptr;
};

}  // namespace tindrel
