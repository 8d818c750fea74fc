#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/settings/ErrorMessageUrlVo.h"
#include "foundation/signals/ErrorType.h"

namespace tindrel {

// A notice for the notice window; Url is absent when the notice has no link.
struct SignalError {
    tindrel::ErrorType Type{};
    std::string Error;
    std::optional<tindrel::ErrorMessageUrlVo> Url;

    SignalError() = default;
    SignalError(tindrel::ErrorType type, std::string error) : Type(type), Error(std::move(error)) {}
    SignalError(tindrel::ErrorType type, std::string error, tindrel::ErrorMessageUrlVo url)
        : Type(type), Error(std::move(error)), Url(std::move(url)) {}
};

}  // namespace tindrel
