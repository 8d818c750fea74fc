/*
 * Owns the default rows and serves them by parameter type. The rows come in through JsonFields,
 * and no setter replaces them, so references handed out stay good for as long as the table object
 * does.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/skills/IDefaultParametersDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The default parameters table, read from its JSON.
class DefaultParametersDatabase final : public IDefaultParametersDatabase {
public:
    static constexpr std::string_view TableName = "default_parameters_config";
    static std::shared_ptr<DefaultParametersDatabase> ReadJson(std::string_view text);

    const DefaultParameterVo& GetDefaultParameter(EParameterType type) const override;

    // The whole list in table order, for callers that need more than one type.
    const std::vector<DefaultParameterVo>& Parameters() const { return parameters; }

    // Being a member, this can name the private list and so lets the JSON code fill it.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("parameters", &DefaultParametersDatabase::parameters));
    }

private:
    std::vector<DefaultParameterVo> parameters;
};

}  // namespace tindrel
