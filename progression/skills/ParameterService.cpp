/*
 * Builds a map from parameter type to handler once, at construction, and routes each Add and
 * Remove through a lookup in it.
 */
#include "progression/skills/ParameterService.h"

#include "foundation/content/EnumNames.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

ParameterService::ParameterService(const std::vector<std::shared_ptr<IParameterImpl>>& parameterImpls) {
    for (const auto& impl : parameterImpls) {
        // A failed emplace leaves the earlier handler in the map, so without this check the second
        // one would be dropped silently.
        if (!_parameterImpls.emplace(impl->Type(), impl).second) {
            throw core::ArgumentException("[ParameterService] Two handlers of the parameter type " +
                                          NameOf(impl->Type()));
        }
    }
}

void ParameterService::Add(const ParameterVo& parameterVo) { Handler(parameterVo.Type()).Add(parameterVo); }

void ParameterService::Remove(const ParameterVo& parameterVo) { Handler(parameterVo.Type()).Remove(parameterVo); }

// Throws on an unbound type instead of returning null, so Add and Remove can use the result
// directly.
IParameterImpl& ParameterService::Handler(EParameterType type) const {
    auto found = _parameterImpls.find(type);
    if (found == _parameterImpls.end()) {
        throw core::KeyNotFoundException("[ParameterService] No handler of the parameter type " + NameOf(type));
    }
    return *found->second;
}

}  // namespace tindrel
