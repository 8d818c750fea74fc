#pragma once

#include <memory>
#include <string>

#include "platform/rx/Disposable.h"

namespace tindrel {
struct SignalError;
class LocalizedText;
namespace engine {
class IUrlOpener;
}
namespace ui {
class Button;
class Node;
}  // namespace ui

// The link button of error messages: shown only for a notice with a link, whose
// address a tap opens in the system's browser.
class UrlButton {
public:
    UrlButton(ui::Node& node, ui::Button& button, std::shared_ptr<LocalizedText> urlText);

    // The click subscription; it ends with the returned token or the button's node.
    rx::Disposable Initialize(std::shared_ptr<engine::IUrlOpener> urlOpener);
    void SetUrlButton(const SignalError& signal);

    const std::string& Link() const { return _link; }

private:
    ui::Node& _node;
    ui::Button& _button;
    std::shared_ptr<LocalizedText> _urlText;
    std::string _link;
};

}  // namespace tindrel
