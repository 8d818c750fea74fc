#pragma once

#include <cstdint>

namespace tindrel {

// Where an interstitial advert stands.
enum class EAdInterstitialState : int32_t {
    None = 0,
    Fail = 1,
    Loaded = 2,
    OpenFail = 3,
    Open = 4,
    Close = 5,
};

}  // namespace tindrel
