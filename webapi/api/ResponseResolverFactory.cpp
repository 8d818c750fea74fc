#include "webapi/api/ResponseResolverFactory.h"

#include <utility>

#include "webapi/catalogue/RequestCatalogue.h"

namespace tindrel {

ResponseResolverFactory::ResponseResolverFactory(std::shared_ptr<const ResolverServices> services,
                                                 WebApiRequest templates)
    : _services(std::move(services)), _apiRequest(std::move(templates)) {
    ValidateTemplates(_apiRequest);
}

std::shared_ptr<ResponseResolver> ResponseResolverFactory::Get(RequestType type) const {
    const RequestRow& row = FindRequestRow(type);
    return std::make_shared<ResponseResolver>(row, row.TemplateIn(_apiRequest), _services);
}

}  // namespace tindrel
