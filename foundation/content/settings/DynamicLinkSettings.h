/*
 * Stores the link domain, the two app identifiers and the social texts by data type, as read from
 * JSON. There are no setters, so the values come in through the JSON field list and are then read
 * through the interface. The accessors return references into this object, which has to outlive
 * their use.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/content/settings/IDynamicLinkSettings.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The dynamic link settings table, read from its JSON.
class DynamicLinkSettings final : public IDynamicLinkSettings {
public:
    static constexpr std::string_view TableName = "dynamic_link_config";
    static std::shared_ptr<DynamicLinkSettings> ReadJson(std::string_view text);

    const std::string& DynamicLinkDomain() const override { return _dynamicLinkDomain; }
    const std::string& IOsParametersBundleId() const override { return _iOsParametersBundleId; }
    const std::string& AndroidParametersPackageName() const override { return _androidParametersPackageName; }
    // The pointer leads into the table's own rows, so a caller must not delete it or keep it
    // longer than the table.
    const SocialMetaTagParametersVo* GetSocialMetaTagParameters(EDynamicLinkDataType type) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_dynamicLinkDomain", &DynamicLinkSettings::_dynamicLinkDomain),
                            json::Field("_socialMetaTagParametersModels", &DynamicLinkSettings::_socialMetaTagParametersModels),
                            json::Field("_iOsParametersBundleId", &DynamicLinkSettings::_iOsParametersBundleId),
                            json::Field("_androidParametersPackageName", &DynamicLinkSettings::_androidParametersPackageName));
    }

private:
    std::string _dynamicLinkDomain;
    // Row order matters when two rows share a type, since the earlier one is returned.
    std::vector<SocialMetaTagParametersVo> _socialMetaTagParametersModels;
    std::string _iOsParametersBundleId;
    std::string _androidParametersPackageName;
};

}  // namespace tindrel
