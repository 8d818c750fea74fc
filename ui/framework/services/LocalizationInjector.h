#pragma once

#include <memory>
#include <vector>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/services/ILocalizable.h"

namespace tindrel {

// Localizes the marked text fields of views. A static field gets its key's
// text now and again at every language change; a dynamic field is filled
// whenever its view writes a localization pattern into it, with the key's text
// used as a format for the pattern's values.
class LocalizationInjector final : public ILocalizationInjector, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<ILocalizationInjector>;
    using Deps = di::Inject<di::AllLocal<ILocalizable>, ILocalizationProvider, di::SignalBus>;

    LocalizationInjector(std::vector<std::shared_ptr<ILocalizable>> localizables,
                         std::shared_ptr<ILocalizationProvider> provider, std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;
    void Subscribe(ILocalizable& localizable) override;

private:
    struct LocalizableObject {
        std::shared_ptr<ILocalizedText> Text;
        LocalizationAttribute Attribute;
    };

    void OnChangeLocalization();
    void ApplyStatic(const LocalizableObject& object);
    void ApplyDynamic(const LocalizableObject& object);

    std::vector<std::shared_ptr<ILocalizable>> _localizables;
    std::shared_ptr<ILocalizationProvider> _provider;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<LocalizableObject> _objects;
    // Our own write of a dynamic text reports a change too; it is not a new pattern.
    bool _applyingDynamic = false;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
