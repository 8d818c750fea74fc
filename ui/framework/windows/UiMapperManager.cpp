/*
 * Keeps a name table of the active window's elements and the set of those now highlighted. Window
 * signals arrive through a subscription held from Initialize to Dispose; each one with a window
 * resets the highlights and then replaces the table. Name look-ups go through the current table.
 */
#include "ui/framework/windows/UiMapperManager.h"

#include <utility>
#include <vector>

#include "foundation/signals/SignalWindowActive.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/windows/Window.h"

namespace tindrel {

UiMapperManager::UiMapperManager(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

void UiMapperManager::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalWindowActive>(
        [this](const SignalWindowActive& signal) { OnWindowChange(signal.Window); }));
}

void UiMapperManager::Dispose() { _disposable.Dispose(); }

void UiMapperManager::OnWindowChange(const std::shared_ptr<const IWindow>& window) {
    if (!window) return;
    // Emptied before the resets run, so a reset that throws leaves no stale highlights recorded.
    // The clear is needed because a moved-from map has no guaranteed contents.
    auto highlighted = std::move(_elementsHighlighted);
    _elementsHighlighted.clear();
    for (const auto& [name, element] : highlighted) element->Reset();
    std::vector<std::shared_ptr<IUiElement>> elements;
    // A window that is not a Window gets a table without elements, so its name is still known.
    if (auto framed = std::dynamic_pointer_cast<const Window>(window)) elements = framed->GetUiElements();
    // Built whole before the old table goes, so a failure leaves the old one.
    WindowData data(window->Name(), elements);
    _windowData.emplace(std::move(data));
}

const WindowData& UiMapperManager::Current() const {
    if (!_windowData) core::ThrowKeyNotFoundException("[UiMapperManager] No window has been activated yet");
    return *_windowData;
}

void UiMapperManager::Highlight(const std::string& elementName, const std::string& start, const std::string& end) {
    // Looked up before the duplicate test, so an unknown name fails as a missing key and changes
    // nothing.
    auto element = Current().GetElement(elementName);
    if (_elementsHighlighted.count(elementName) != 0) {
        core::ThrowArgumentException("[UiMapperManager] The element \"" + elementName + "\" is highlighted already",
                                     "elementName");
    }
    // One empty end drops both: start "a" with end "" gives the plain highlight.
    if (start.empty() || end.empty()) {
        element->Highlight();
    } else {
        element->Highlight(start, end);
    }
    // Recorded last, so an element whose highlight throws does not count as highlighted and can be
    // tried again.
    _elementsHighlighted.emplace(elementName, std::move(element));
}

void UiMapperManager::Reset(const std::string& elementName) {
    const auto it = _elementsHighlighted.find(elementName);
    if (it == _elementsHighlighted.end()) return;
    // The current table is the one the name was highlighted from, since a window change empties
    // the set before replacing the table.
    Current().GetElement(elementName)->Reset();
    _elementsHighlighted.erase(it);
}

int UiMapperManager::GetElementId(const std::string& elementName) const { return GetElement(elementName)->Id(); }

std::shared_ptr<IUiElement> UiMapperManager::GetElement(const std::string& elementName) const {
    return Current().GetElement(elementName);
}

std::shared_ptr<IUiElement> UiMapperManager::TryGetElement(const std::string& elementName) const {
    return _windowData ? _windowData->TryGetElement(elementName) : nullptr;
}

}  // namespace tindrel
