/*
 * Declares the two kinds of share entry and the table that holds a list of both. JSON fills the
 * lists through the nested field lists, and the two getters then search them by enumeration value.
 * The returned strings are references into the entries, so changing the public vectors can
 * invalidate them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/content/settings/ISocialNetworkShareSettings.h"
#include "platform/json/Fields.h"

namespace tindrel {

struct SocialNetworkShareLink {
    // The type is qualified because the member has the same name and hides it within the struct. A
    // default-constructed link stands for Twitter.
    tindrel::SocialNetworkType SocialNetworkType = tindrel::SocialNetworkType::Twitter;
    // The share page; the shared content is appended to it.
    std::string ShareLinkBase;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SocialNetworkType", &SocialNetworkShareLink::SocialNetworkType),
                            json::Field("ShareLinkBase", &SocialNetworkShareLink::ShareLinkBase));
    }
};

struct SocialNetworkShareContentLink {
    // Qualified for the same reason; a default-constructed entry stands for ReferralLink.
    tindrel::ContentType ContentType = tindrel::ContentType::ReferralLink;
    std::string Url;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("ContentType", &SocialNetworkShareContentLink::ContentType),
                            json::Field("Url", &SocialNetworkShareContentLink::Url));
    }
};

// The share settings table, read from its JSON.
class SocialNetworkShareSettings final : public ISocialNetworkShareSettings {
public:
    static constexpr std::string_view TableName = "social_network_share_config";
    static std::shared_ptr<SocialNetworkShareSettings> ReadJson(std::string_view text);

    const std::string& GetBaseUrl(SocialNetworkType type) const override;
    const std::string& GetContent(ContentType type) const override;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("socialNetworkShareLinks", &SocialNetworkShareSettings::socialNetworkShareLinks),
            json::Field("socialNetworkShareContentLinks", &SocialNetworkShareSettings::socialNetworkShareContentLinks));
    }

    // Order counts in both lists: when two entries share a value, the later one is never returned
    // by the getters.
    std::vector<SocialNetworkShareLink> socialNetworkShareLinks;
    std::vector<SocialNetworkShareContentLink> socialNetworkShareContentLinks;
};

}  // namespace tindrel
