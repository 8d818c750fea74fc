#pragma once

#include <memory>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The notice of a scene change that stopped on a step: its text and the two
// ways on. Its screen is content/screens/LoadingFailure.json.
class LoadingFailureView final : public ScreenView {
public:
    explicit LoadingFailureView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Message(BindText("Panel/Message")),
          Retry(Bind<ui::Button>("Panel/Retry")),
          Menu(Bind<ui::Button>("Panel/Menu")) {}

    const std::shared_ptr<LocalizedText> Message;
    ui::Button& Retry;
    ui::Button& Menu;
};

}  // namespace tindrel
