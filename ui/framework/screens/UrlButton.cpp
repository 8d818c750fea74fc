/*
 * Shows the link button when an error signal carries a link, and keeps that link for the click
 * handler to read on a later tap.
 */
#include "ui/framework/screens/UrlButton.h"

#include <utility>

#include "foundation/signals/SignalError.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

UrlButton::UrlButton(ui::Node& node, ui::Button& button, std::shared_ptr<LocalizedText> urlText)
    : _node(node), _button(button), _urlText(std::move(urlText)) {}

rx::Disposable UrlButton::Initialize(std::shared_ptr<engine::IUrlOpener> urlOpener) {
    // The link is read at tap time, so one subscription serves every later signal. The handler
    // captures this, so the object must outlive the subscription.
    return SubscribeClick(_button, [this, urlOpener = std::move(urlOpener)] {
        // The opener itself refuses anything but http and https.
        if (!_link.empty() && urlOpener) urlOpener->OpenURL(_link);
    });
}

void UrlButton::SetUrlButton(const SignalError& signal) {
    _node.SetActive(signal.Url.has_value());
    if (!signal.Url) return;
    _link = signal.Url->UrlLink;
    _urlText->SetText(signal.Url->UrlText);
}

}  // namespace tindrel
