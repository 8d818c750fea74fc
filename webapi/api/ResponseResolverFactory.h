#pragma once

#include <memory>

#include "webapi/api/ResponseResolver.h"
#include "webapi/settings/WebApiRequest.h"

namespace tindrel {

// Creates a new resolver per request, with its endpoint's template. The
// templates are checked against their send forms when the factory is built.
class ResponseResolverFactory {
public:
    ResponseResolverFactory(std::shared_ptr<const ResolverServices> services, WebApiRequest templates);

    std::shared_ptr<ResponseResolver> Get(RequestType type) const;

private:
    std::shared_ptr<const ResolverServices> _services;
    WebApiRequest _apiRequest;
};

}  // namespace tindrel
