/*
 * Binds the shared add and remove arithmetic of ADefaultParameterImpls to OfflineEarning, the key
 * under which ParameterService files this handler.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/di/Inject.h"
#include "progression/skills/ADefaultParameterImpls.h"

namespace tindrel {

class OfflineEarningParameterImpls final : public ADefaultParameterImpls {
public:
    using Deps = di::Inject<Contexts>;

    explicit OfflineEarningParameterImpls(std::shared_ptr<Contexts> contexts)
        : ADefaultParameterImpls(std::move(contexts)) {}

    EParameterType Type() const override { return EParameterType::OfflineEarning; }
};

}  // namespace tindrel
