/*
 * Gives callers one object for reading texts and for hearing about language changes. Look-ups go
 * straight to the provider and listeners straight to the signal bus, so no text or language is
 * cached here. A listener gets no arguments and has to call Find again for the new text.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "ui/framework/services/ILocalization.h"

namespace tindrel {

class LocalizationManager final : public ILocalization {
public:
    using Interfaces = di::Types<ILocalization>;
    using Deps = di::Inject<ILocalizationProvider, di::SignalBus>;

    LocalizationManager(std::shared_ptr<ILocalizationProvider> provider, std::shared_ptr<di::SignalBus> signalBus)
        : _provider(std::move(provider)), _signalBus(std::move(signalBus)) {}

    std::string Find(std::string_view domainKey) override { return _provider->Find(domainKey); }
    // A missing key is handled by the provider: LocalizationProvider returns the joined
    // "domain.key" here, but throws from the one-argument form.
    std::string Find(std::string_view domain, std::string_view key) override { return _provider->Find(domain, key); }
    rx::Disposable Listen(std::function<void()> action) override;

private:
    std::shared_ptr<ILocalizationProvider> _provider;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
