/*
 * Registers text fields of views and keeps them filled with localized text. Initialize passes the
 * injected views through Subscribe, the same entry other callers use for a single view, and then
 * starts listening for language changes. Static fields are rewritten from the kept list, while a
 * dynamic field is driven by its own text-changed handler. Those handlers and the language
 * subscription share one disposable, so Dispose ends them together.
 */
#include "ui/framework/services/LocalizationInjector.h"

#include <utility>

#include "foundation/signals/SignalLanguageChanged.h"
#include "platform/core/Format.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/services/StringUtils.h"

namespace tindrel {

LocalizationInjector::LocalizationInjector(std::vector<std::shared_ptr<ILocalizable>> localizables,
                                           std::shared_ptr<ILocalizationProvider> provider,
                                           std::shared_ptr<di::SignalBus> signalBus)
    : _localizables(std::move(localizables)), _provider(std::move(provider)), _signalBus(std::move(signalBus)) {}

void LocalizationInjector::Initialize() {
    for (const auto& localizable : _localizables) Subscribe(*localizable);
    _disposable.Add(_signalBus->Subscribe<SignalLanguageChanged>([this] { OnChangeLocalization(); }));
}

void LocalizationInjector::Dispose() { _disposable.Dispose(); }

void LocalizationInjector::Subscribe(ILocalizable& localizable) {
    for (LocalizableField& field : localizable.LocalizableFields()) {
        // Entries without a text are dropped here, which lets the apply methods dereference Text
        // unchecked.
        if (!field.Text) continue;
        _objects.push_back(LocalizableObject{field.Text, field.Attribute});
        const LocalizableObject& object = _objects.back();
        if (!object.Attribute.Dynamic) {
            ApplyStatic(object);
            continue;
        }
        // The handler holds its own copy: the list may grow and move its entries.
        _disposable.Add(object.Text->OnTextChanged([this, copy = object] { ApplyDynamic(copy); }));
    }
}

void LocalizationInjector::OnChangeLocalization() {
    for (const LocalizableObject& object : _objects) {
        // A dynamic field holds its finished sentence by now, not the pattern, so there is nothing
        // to format again; the next pattern its view writes is read in the new language.
        if (!object.Attribute.Dynamic) ApplyStatic(object);
    }
}

void LocalizationInjector::ApplyStatic(const LocalizableObject& object) {
    object.Text->SetText(_provider->Find(object.Attribute.Key));
}

void LocalizationInjector::ApplyDynamic(const LocalizableObject& object) {
    // Without this guard a finished sentence that itself begins with "#" would be parsed as
    // another pattern.
    if (_applyingDynamic) return;
    const std::string content = object.Text->Text();
    if (!StringUtils::IsLocalizationPattern(content)) return;
    std::vector<core::FormatArg> args;
    for (std::string& value : StringUtils::ValuesFromLocalizationPattern(content)) {
        std::string translated;
        // A value may itself be a table key. With the format "{0}: {1}" and the pattern
        // "#Ui.Gold|25", Ui.Gold is replaced by its text if the table has that row, and 25 stays
        // as written if it does not.
        args.emplace_back(_provider->TryFind(value, translated) ? std::move(translated) : std::move(value));
    }
    const std::string text = core::Format(_provider->Find(object.Attribute.Key), args);
    _applyingDynamic = true;
    try {
        object.Text->SetText(text);
    } catch (...) {
        // The flag covers all dynamic fields, so leaving it set after a throw would stop every one
        // of them from updating.
        _applyingDynamic = false;
        throw;
    }
    _applyingDynamic = false;
}

}  // namespace tindrel
