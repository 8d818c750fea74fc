#pragma once

#include <memory>

#include "foundation/storage/ISettingsService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

class IMorvaneAdService {
public:
    virtual ~IMorvaneAdService() = default;
    // The player asked not to be shown the sibling game's advert.
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsAdDontShowSidebar() const = 0;
    virtual void SetAdDontShow(bool value) = 0;
};

// The player's choice about the sibling game's advert, kept in the settings.
class MorvaneAdService final : public IMorvaneAdService, public di::IInitializable {
public:
    using Deps = di::Inject<ISettingsService>;

    explicit MorvaneAdService(std::shared_ptr<ISettingsService> settingsService)
        : _settingsService(std::move(settingsService)) {}

    const rx::IReadOnlyReactiveProperty<bool>& IsAdDontShowSidebar() const override { return _isAdDontShowSidebar; }
    void SetAdDontShow(bool value) override;

    void Initialize() override;

private:
    std::shared_ptr<ISettingsService> _settingsService;
    rx::ReactiveProperty<bool> _isAdDontShowSidebar{false};
};

}  // namespace tindrel
