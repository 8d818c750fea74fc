#pragma once

#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/catalogue/WebCallbackList.h"

namespace tindrel {

// The callback set used when the client is given none: each reply becomes one
// log line with the callback's name and the code (the time, the version or the
// record instead where that says more). Nothing else happens.
class DummyWebCallbacks final : public IWebCallbacks {
public:
    TINDREL_WEB_CALLBACK_OVERRIDES
};

}  // namespace tindrel
