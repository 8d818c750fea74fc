/*
 * Finds the starting row of a parameter type and reads the table from its JSON text; a type
 * without a row is a content error, not an empty result.
 */
#include "foundation/content/skills/DefaultParametersDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const DefaultParameterVo& DefaultParametersDatabase::GetDefaultParameter(EParameterType type) const {
    const DefaultParameterVo* row = FindFirst(parameters, [&](const DefaultParameterVo& r) { return r.Type == type; });
    // The return below dereferences row, so this branch must not fall through: it relies on
    // ThrowContentMiss throwing.
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Not found default parameter with type: {1}",
                                      {"DefaultParametersDatabase", NameOf(type)}));
    }
    // A reference into the table, valid only while this object lives.
    return *row;
}

std::shared_ptr<DefaultParametersDatabase> DefaultParametersDatabase::ReadJson(std::string_view text) {
    return ReadTable<DefaultParametersDatabase>(text);
}

}  // namespace tindrel
