#pragma once

#include <cstdint>
#include <memory>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

// The live entry of a listed offer. TimeLeft is set only while a temporary
// offer is active; the views count down from it.
struct OfferReactiveCollectionItemVo {
    OfferSettingsVo Offer;
    std::shared_ptr<rx::ReactiveProperty<int64_t>> TimeLeft;
    int64_t ExpireAt = 0;
    bool IsActive = false;

    // The seconds left as the views take them: a stream that delivers nothing
    // for an offer without a lifetime.
    rx::Observable<int64_t> TimeLeftStream() const {
        return TimeLeft ? TimeLeft->AsObservable() : rx::Observable<int64_t>();
    }
};

}  // namespace tindrel
