/*
 * Defines the known ad SDK error codes with their English texts and turns a bare code into
 * readable text. The constants are built once when the program starts. All() gathers copies of
 * them into one list, and GetErrorMessage searches that list, so the list decides which codes can
 * be named. A new constant needs its declaration in the header, its definition here and an entry
 * in All().
 */
#include "monetisation/ads/AppLovinErrors.h"

#include "platform/core/Format.h"

namespace tindrel {

namespace {

// Two constants carry this text, so in a printed error only the number tells -100 from 204.
constexpr const char* IoExceptionText = "General IO exception. Should not ever happen, but safe to treat like a 204";

}  // namespace

// The field labels are passed as arguments along with the values, so the pattern holds only the
// punctuation. NO_NETWORK, for example, starts "_errorCode: -103, _errorMessage: Indicates that
// the device".
std::string AppLovinError::ToString() const {
    return core::Format("{0}: {1}, {2}: {3}", {"_errorCode", std::to_string(_errorCode), "_errorMessage", _errorMessage});
}

const AppLovinError AppLovinErrors::FETCH_AD_TIMEOUT{
    -102, "Indicates that the network conditions prevented the SDK from receiving an ad."};
const AppLovinError AppLovinErrors::NO_NETWORK{
    -103,
    "Indicates that the device had no network connectivity at the time of an ad request, either due to airplane mode "
    "or no service"};
const AppLovinError AppLovinErrors::ERROR_CODE_IO_EXCEPTION{-100, IoExceptionText};
const AppLovinError AppLovinErrors::NO_FILL{204, IoExceptionText};
const AppLovinError AppLovinErrors::UNABLE_TO_RENDER_AD{-6,
                                                        "Indicates that there has been a failure to render an ad on screen."};
const AppLovinError AppLovinErrors::UNSPECIFIED_ERROR{-1, "Indicates that the system is in an unexpected state."};
const AppLovinError AppLovinErrors::UNABLE_TO_PREPARE_NATIVE_AD{
    -700, "Indicates that there was an error while attempting to render a native ad."};
const AppLovinError AppLovinErrors::UNABLE_TO_PRECACHE_RESOURCES{
    -200,
    "Indicates that an attempt to cache a resource to the filesystem failed the device may be out of space."};
const AppLovinError AppLovinErrors::UNABLE_TO_PRECACHE_IMAGE_RESOURCES{
    -201,
    "Indicates that an attempt to cache an image resource to the filesystem failed the device may be out of space."};
const AppLovinError AppLovinErrors::UNABLE_TO_PRECACHE_VIDEO_RESOURCES{
    -202,
    "Indicates that an attempt to cache a video resource to the filesystem failed the device may be out of space."};
const AppLovinError AppLovinErrors::INCENTIVIZED_NO_AD_PRELOADED{
    -300,
    "Indicates that the developer called for a rewarded video before one was available. Note: This code is only "
    "possible when working with rewarded videos."};
const AppLovinError AppLovinErrors::INCENTIVIZED_UNKNOWN_SERVER_ERROR{
    -400,
    "Indicates that an unknown server-side error occurred. Note: This code is only possible when working with "
    "rewarded videos."};
const AppLovinError AppLovinErrors::INCENTIVIZED_SERVER_TIMEOUT{
    -500,
    "Indicates that a reward validation requested timed out (usually due to poor connectivity). Note: This code is "
    "only possible when working with rewarded videos."};
const AppLovinError AppLovinErrors::INCENTIVIZED_USER_CLOSED_VIDEO{
    -600,
    "Indicates that the user exited out of the ad early. You may or may not wish to grant a reward depending on your "
    "preference. Note: This code is only possible when working with rewarded ads."};
const AppLovinError AppLovinErrors::INVALID_URL{
    -900, "Indicates that a postback URL you attempted to dispatch was empty or nil."};

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. That first call copies the constants above and must come after they are constructed,
// which a static initialiser in another source file cannot count on.
const std::vector<AppLovinError>& AppLovinErrors::All() {
    static const std::vector<AppLovinError> all{
        FETCH_AD_TIMEOUT,
        NO_NETWORK,
        ERROR_CODE_IO_EXCEPTION,
        NO_FILL,
        UNABLE_TO_RENDER_AD,
        UNSPECIFIED_ERROR,
        UNABLE_TO_PREPARE_NATIVE_AD,
        UNABLE_TO_PRECACHE_RESOURCES,
        UNABLE_TO_PRECACHE_IMAGE_RESOURCES,
        UNABLE_TO_PRECACHE_VIDEO_RESOURCES,
        INCENTIVIZED_NO_AD_PRELOADED,
        INCENTIVIZED_UNKNOWN_SERVER_ERROR,
        INCENTIVIZED_SERVER_TIMEOUT,
        INCENTIVIZED_USER_CLOSED_VIDEO,
        INVALID_URL,
    };
    return all;
}

// Goes through the list from the front and returns the first match. The listed codes are all
// different, so their order does not affect the result. Code -6 gives the text of
// UNABLE_TO_RENDER_AD, while 0 matches no entry and falls through to the fixed text.
std::string AppLovinErrors::GetErrorMessage(int32_t code) {
    for (const AppLovinError& error : All()) {
        if (error.IsError(code)) return error.ToString();
    }
    return "Unknown error";
}

}  // namespace tindrel
