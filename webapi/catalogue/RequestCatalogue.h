#pragma once

#include <span>

#include "webapi/catalogue/RequestRow.h"
#include "webapi/settings/WebApiRequest.h"

namespace tindrel {

// The one table of the backend's request types, in value order.
std::span<const RequestRow> RequestCatalogue();

// ArgumentOutOfRangeException (parameter "type") for a value without a row.
const RequestRow& FindRequestRow(RequestType type);

// Refuses (InvalidOperationException) a template whose form does not match its
// request's send form: a GET must end in the key, appId and json query, a PUT
// in the key and appId query, a bare GET must have no query at all.
void ValidateTemplates(const WebApiRequest& templates);

}  // namespace tindrel
