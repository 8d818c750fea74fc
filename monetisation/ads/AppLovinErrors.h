#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tindrel {

// One error code of the ad-mediation SDK and what it means.
class AppLovinError {
public:
    AppLovinError(int32_t errorCode, std::string errorMessage)
        : _errorCode(errorCode), _errorMessage(std::move(errorMessage)) {}

    int32_t ErrorCode() const { return _errorCode; }
    const std::string& ErrorMessage() const { return _errorMessage; }
    bool IsError(int32_t code) const { return code == _errorCode; }
    // Errors are the same error when their codes are.
    bool operator==(const AppLovinError& other) const { return _errorCode == other._errorCode; }
    std::size_t Hash() const { return static_cast<std::size_t>(_errorCode); }
    // "_errorCode: <code>, _errorMessage: <message>".
    std::string ToString() const;

private:
    int32_t _errorCode;
    std::string _errorMessage;
};

// The SDK's error codes the game can name.
class AppLovinErrors {
public:
    static const AppLovinError FETCH_AD_TIMEOUT;
    static const AppLovinError NO_NETWORK;
    static const AppLovinError ERROR_CODE_IO_EXCEPTION;
    static const AppLovinError NO_FILL;
    static const AppLovinError UNABLE_TO_RENDER_AD;
    static const AppLovinError UNSPECIFIED_ERROR;
    static const AppLovinError UNABLE_TO_PREPARE_NATIVE_AD;
    static const AppLovinError UNABLE_TO_PRECACHE_RESOURCES;
    static const AppLovinError UNABLE_TO_PRECACHE_IMAGE_RESOURCES;
    static const AppLovinError UNABLE_TO_PRECACHE_VIDEO_RESOURCES;
    static const AppLovinError INCENTIVIZED_NO_AD_PRELOADED;
    static const AppLovinError INCENTIVIZED_UNKNOWN_SERVER_ERROR;
    static const AppLovinError INCENTIVIZED_SERVER_TIMEOUT;
    static const AppLovinError INCENTIVIZED_USER_CLOSED_VIDEO;
    static const AppLovinError INVALID_URL;

    static const std::vector<AppLovinError>& All();
    // The text form of the error with that code, or "Unknown error".
    static std::string GetErrorMessage(int32_t code);
};

}  // namespace tindrel
