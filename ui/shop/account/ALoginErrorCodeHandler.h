#pragma once

#include <memory>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A link of a chain that maps a login answer's code; a handler that does not
// take the code passes it to its successor. The login window maps its codes in
// a fixed order of its own, so no concrete handler is bound.
class ALoginErrorCodeHandler {
public:
    virtual ~ALoginErrorCodeHandler() = default;

    std::shared_ptr<ALoginErrorCodeHandler> Successor;

    virtual void Handle(ValtorApiErrorCode errorCode) = 0;
};

}  // namespace tindrel
