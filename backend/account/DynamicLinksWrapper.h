#pragma once

#include <memory>
#include <vector>

#include "backend/account/DynamicLinkDataVo.h"
#include "backend/account/IDynamicLinkStrategy.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IDynamicLinksWrapper {
public:
    virtual ~IDynamicLinksWrapper() = default;
};

// Hands each opened dynamic link, also one opened before this game scene, to
// the strategy of its type, once: the link is cleared when it has been handed
// on, or reported when no strategy takes its type, so a later game scene does
// not handle it again.
class DynamicLinksWrapper final : public IDynamicLinksWrapper, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IDynamicLinkDataHolder, di::All<IDynamicLinkStrategy>>;

    DynamicLinksWrapper(std::shared_ptr<IDynamicLinkDataHolder> holder,
                        std::vector<std::shared_ptr<IDynamicLinkStrategy>> strategies);

    void Initialize() override;
    void Dispose() override { _subscription.Dispose(); }

private:
    void OnLink(const DynamicLinkDataVo& link);

    std::shared_ptr<IDynamicLinkDataHolder> _holder;
    std::vector<std::shared_ptr<IDynamicLinkStrategy>> _strategies;
    rx::Disposable _subscription;
};

}  // namespace tindrel
