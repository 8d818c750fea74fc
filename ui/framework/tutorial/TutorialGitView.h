#pragma once

#include <memory>

#include "platform/ui/widgets/Button.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The tutorial's message pop-up: the running step's text and a close button.
class TutorialGitView final : public ScreenView {
public:
    explicit TutorialGitView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), Close(Bind<ui::Button>("Panel/Close")), Message(BindText("Panel/Message")) {}

    ui::Button& Close;
    const std::shared_ptr<LocalizedText> Message;
};

}  // namespace tindrel
