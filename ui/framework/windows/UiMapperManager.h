#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/WindowData.h"

namespace tindrel {

namespace di {
class SignalBus;
}
class IWindow;

// The named elements of the window that was activated last (pop-ups
// included), for the tutorial: it asks for an element by name, gets its id
// for the input filter, highlights it and resets it. Every activation resets
// the highlights of the window before.
class UiMapperManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus>;

    explicit UiMapperManager(std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;

    // An empty start or end highlights without positions. A name of no
    // element, or one still highlighted, is a programming error.
    void Highlight(const std::string& elementName, const std::string& start = {}, const std::string& end = {});
    // A name that is not highlighted: nothing happens.
    void Reset(const std::string& elementName);
    // The element's object's instance id, for the input filter.
    int GetElementId(const std::string& elementName) const;
    // A name the current window lacks, or any look-up before the first
    // activation, fails with a KeyNotFoundException.
    std::shared_ptr<IUiElement> GetElement(const std::string& elementName) const;
    // The same look-up; none where GetElement fails.
    std::shared_ptr<IUiElement> TryGetElement(const std::string& elementName) const;

    // The window the table describes; empty before the first activation.
    std::string WindowName() const { return _windowData ? _windowData->Name() : std::string(); }

private:
    void OnWindowChange(const std::shared_ptr<const IWindow>& window);
    const WindowData& Current() const;

    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
    std::map<std::string, std::shared_ptr<IUiElement>, std::less<>> _elementsHighlighted;
    std::optional<WindowData> _windowData;
};

}  // namespace tindrel
