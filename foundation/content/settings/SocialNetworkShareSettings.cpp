/*
 * Resolves a social network to its share address and a content type to its link by scanning the
 * two lists from the front. A miss throws, with the enumeration's name in the message.
 */
#include "foundation/content/settings/SocialNetworkShareSettings.h"

#include <string>

#include "foundation/content/ReadTable.h"
#include "platform/core/Throw.h"

namespace tindrel {

const char* SocialNetworkTypeName(SocialNetworkType type) {
    switch (type) {
        case SocialNetworkType::Twitter: return "Twitter";
        case SocialNetworkType::Facebook: return "Facebook";
        case SocialNetworkType::WhatsApp: return "WhatsApp";
        case SocialNetworkType::None: return "None";
    }
    // Reached for a value outside the enumerators above, such as a number cast to the type.
    return "Unknown";
}

const char* ContentTypeName(ContentType type) {
    return type == ContentType::ReferralLink ? "ReferralLink" : "Unknown";
}

const std::string& SocialNetworkShareSettings::GetBaseUrl(SocialNetworkType type) const {
    for (const SocialNetworkShareLink& link : socialNetworkShareLinks) {
        if (link.SocialNetworkType == type) return link.ShareLinkBase;
    }
    // No return follows, so this call must not come back. With no WhatsApp entry, for example, the
    // text is "There is no url for WhatsApp".
    core::ThrowArgumentException(std::string("There is no url for ") + SocialNetworkTypeName(type));
}

const std::string& SocialNetworkShareSettings::GetContent(ContentType type) const {
    for (const SocialNetworkShareContentLink& link : socialNetworkShareContentLinks) {
        if (link.ContentType == type) return link.Url;
    }
    core::ThrowArgumentException(std::string("There is no url for ") + ContentTypeName(type));
}

std::shared_ptr<SocialNetworkShareSettings> SocialNetworkShareSettings::ReadJson(std::string_view text) {
    return ReadTable<SocialNetworkShareSettings>(text);
}

}  // namespace tindrel
