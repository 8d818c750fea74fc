#pragma once

#include "webapi/settings/WebApiRequest.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel {

// Where the client's two data assets come from ("WebApi/WebApiSettings" and
// "WebApi/WebApiRequest"). A missing or unreadable asset throws.
class IWebApiAssets {
public:
    virtual ~IWebApiAssets() = default;

    virtual WebApiSettings LoadSettings() const = 0;
    virtual WebApiRequest LoadRequests() const = 0;
};

}  // namespace tindrel
