#include "webapi/requests/Register.h"

#include <utility>

#include "platform/core/Base64.h"

namespace tindrel {

Register::Register(std::string email, std::string_view password, std::string ip,
                   std::optional<std::int32_t> referrerCode)
    : Email(std::move(email)),
      PasswordBase64(core::Base64Encode(password)),
      ReferrerCode(referrerCode),
      Ip(std::move(ip)) {}

}  // namespace tindrel
