#include "webapi/requests/Authorization.h"

#include <utility>

#include "platform/core/Base64.h"

namespace tindrel {

Authorization::Authorization(std::string email, std::string_view password)
    : Email(std::move(email)), PasswordBase64(core::Base64Encode(password)) {}

}  // namespace tindrel
