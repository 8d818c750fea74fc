#pragma once

#include <optional>
#include <string>

#include "foundation/settings/EDynamicLinkDataType.h"
#include "platform/json/Fields.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

// The payload of an opened dynamic link.
struct DynamicLinkDataVo {
    EDynamicLinkDataType Type = EDynamicLinkDataType::ReferralId;
    std::string Data;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &DynamicLinkDataVo::Type), json::Field("Data", &DynamicLinkDataVo::Data));
    }
};

// The last opened dynamic link, kept across scene loads until it is handled.
class IDynamicLinkDataHolder {
public:
    virtual ~IDynamicLinkDataHolder() = default;
    virtual rx::ReactiveProperty<std::optional<DynamicLinkDataVo>>& DynamicLinkData() = 0;
};

class DynamicLinkDataHolder final : public IDynamicLinkDataHolder {
public:
    rx::ReactiveProperty<std::optional<DynamicLinkDataVo>>& DynamicLinkData() override { return _data; }

private:
    rx::ReactiveProperty<std::optional<DynamicLinkDataVo>> _data;
};

}  // namespace tindrel
