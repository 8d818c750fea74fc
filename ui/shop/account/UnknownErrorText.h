#pragma once

#include <string>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// What the account screens show for a refusal they have no text of their own
// for: the localized "Error.UnknownError" and the backend's code, "{0} ({1})".
inline std::string UnknownErrorText(ILocalizationProvider& localization, ValtorApiErrorCode code) {
    return localization.Find("Error.UnknownError") + " (" + std::to_string(code.ErrorCode()) + ")";
}

}  // namespace tindrel
