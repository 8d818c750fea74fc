/*
 * Gathers the widgets of the unlock window under one root and exposes them as public members. It
 * holds no logic of its own: the constructor resolves each path once, and whoever drives the
 * window sets sprites, texts and sliders through the members.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/settings/SocialNetworkType.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/ShareButton.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

// The window that presents a newly reached unit level: the unit, the two that
// merged into it, the next one, and how fast and how rich it is against the
// best unit.
class UnlockedView final : public ScreenView {
public:
    // The strings are paths in the window's node tree and must match its layout. Close and
    // SelectElementView are bound from the same node, "Panel/Close", so the close button is also
    // the element that the selection view works on.
    explicit UnlockedView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          ShareButtons{{SocialNetworkType::Twitter, &Bind<ui::Button>("Panel/Share/Twitter")},
                       {SocialNetworkType::Facebook, &Bind<ui::Button>("Panel/Share/Facebook")},
                       {SocialNetworkType::WhatsApp, &Bind<ui::Button>("Panel/Share/WhatsApp")}},
          NextUnit(BindNode("Panel/Units/NextUnit")),
          UnitSprite(Bind<ui::Image>("Panel/Units/UnitSprite")),
          NextUnitSprite(Bind<ui::Image>("Panel/Units/NextUnit/NextUnitSprite")),
          PrevUnitSprites{&Bind<ui::Image>("Panel/Units/PrevUnits/PrevUnit1"),
                          &Bind<ui::Image>("Panel/Units/PrevUnits/PrevUnit2")},
          UnitName(BindText("Panel/UnitName")),
          Speed(Bind<ui::Slider>("Panel/Speed/Slider")),
          Earnings(Bind<ui::Slider>("Panel/Earnings/Slider")),
          SelectElementView(Bind<tindrel::SelectElementView>("Panel/Close")) {}

    ui::Button& Close;
    // Pairs each network with its button, so code can loop over the list rather than name the
    // buttons one by one.
    const std::vector<ShareButton> ShareButtons;
    // Parent of NextUnitSprite: deactivating this node hides the sprite along with it, for
    // instance when there is no next unit to show.
    ui::Node& NextUnit;
    ui::Image& UnitSprite;
    ui::Image& NextUnitSprite;
    // Pointers, because a vector can't hold references. Index 0 is PrevUnit1 and index 1 is
    // PrevUnit2.
    const std::vector<ui::Image*> PrevUnitSprites;
    const std::shared_ptr<LocalizedText> UnitName;
    ui::Slider& Speed;
    ui::Slider& Earnings;
    // The member has the same name as its type, so inside this class the type has to be written
    // with its namespace.
    tindrel::SelectElementView& SelectElementView;
};

}  // namespace tindrel
