/*
 * Presents coaches through one item view used in two ways: as rows that the factory makes for the
 * collection, and as a single fixed slot over a node already in the window. Both are filled by the
 * same setters, which write straight to the widgets. A row that tutorial steps must find also
 * needs InitializeElement, which gives its assign button a name. The buttons are public and their
 * clicks are handled outside these classes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/records/Color.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

// One coach of the coach selection, or the slot of the selected one.
class CoachSelectionItemView final : public ScreenView {
public:
    // The single root argument is what ItemCreation::Copy passes, so this constructor must stay
    // callable with a node alone. The Assign node has to carry both a button and a
    // SelectElementView, as both are bound from it.
    explicit CoachSelectionItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          AssignButton(Bind<ui::Button>("Assign")),
          AssignButtonText(BindText("Assign/Label")),
          SelectElementView(Bind<tindrel::SelectElementView>("Assign")),
          _cardIcon(Bind<ui::Image>("IconBackground/Icon")),
          _cardIconBackground(Bind<ui::Image>("IconBackground")),
          _skillIcon(Bind<ui::Image>("SkillIcon")),
          _cardName(BindText("Name")),
          _cardRarity(BindText("Rarity")),
          _skillEffect(BindText("SkillEffect")),
          _skillDuration(BindText("SkillDuration")) {}

    void SetImages(const std::string& card, const std::string& skill, const Color& rarity) {
        _cardIcon.Sprite = card;
        _skillIcon.Sprite = skill;
        // The rarity colour is carried over channel by channel, alpha included, so a
        // half-transparent colour also makes the background half transparent.
        _cardIconBackground.TintColor = {rarity.r, rarity.g, rarity.b, rarity.a};
    }
    void SetTexts(const std::string& name, const std::string& rarity) {
        _cardName->SetText(name);
        _cardRarity->SetText(rarity);
    }
    // The tutorial element of the assign button, named so that tutorial steps
    // (and the element's mark on screen) find this row.
    void InitializeElement(std::shared_ptr<di::SignalBus> signalBus, const std::string& name) {
        SelectElementView.Initialize(std::move(signalBus), name);
        // The mark is optional here: without one on the Assign node only the tutorial element gets
        // the name, and no mark is added.
        if (auto* mark = BindNode("Assign").GetComponent<ui::Element>()) mark->Name = name;
    }
    void SetSkillText(const std::string& effect, const std::string& duration) {
        _skillEffect->SetText(effect);
        _skillDuration->SetText(duration);
    }

    // Stays 0 until the code that fills the row sets it; the view itself never reads it.
    int32_t Id = 0;
    ui::Button& AssignButton;
    const std::shared_ptr<LocalizedText> AssignButtonText;
    // The member shares its type's name and hides it inside the class, which is why the type is
    // written with its namespace here and in the constructor.
    tindrel::SelectElementView& SelectElementView;

private:
    ui::Image& _cardIcon;
    ui::Image& _cardIconBackground;
    ui::Image& _skillIcon;
    const std::shared_ptr<LocalizedText> _cardName;
    const std::shared_ptr<LocalizedText> _cardRarity;
    const std::shared_ptr<LocalizedText> _skillEffect;
    const std::shared_ptr<LocalizedText> _skillDuration;
};

using CoachSelectionItemFactory = ItemViewFactory<CoachSelectionItemView>;

// Inherits the base constructor with its checks: a null container node, factory or application
// throws.
class CoachSelectionCollectionView final : public UiCollection<CoachSelectionItemView> {
public:
    using UiCollection::UiCollection;
};

// The coach selection pop-up: the owned coaches, the selected coach's slot,
// unassign, hire and close.
class CoachSelectionView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<CoachSelectionItemView>, engine::IApplication>;

    // Only one list uses the factory and the application, so both are moved into it.
    CoachSelectionView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<CoachSelectionItemView>> factory,
                       std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          SelectedCoach(Binder().HandleAt("Panel/SelectedCoach/Coach")),
          SelectedCoachObject(BindNode("Panel/SelectedCoach")),
          CoachesCollection(Binder().HandleAt("Panel/Coaches/Viewport/Content"), std::move(factory),
                            std::move(application)),
          UnassignButton(Bind<ui::Button>("Panel/SelectedCoach/Unassign")),
          HireCoachButton(Bind<ui::Button>("Panel/HireCoach")),
          CloseButton(Bind<ui::Button>("Panel/Close")),
          CloseButtonSelectElement(Bind<SelectElementView>("Panel/Close")) {}

    // Held by value and built over the window's own node, not by the factory. It is not an item of
    // CoachesCollection, so clearing the list leaves it alone.
    CoachSelectionItemView SelectedCoach;
    // The node above both the slot and the unassign button, so the two can be switched together.
    ui::Node& SelectedCoachObject;
    CoachSelectionCollectionView CoachesCollection;
    ui::Button& UnassignButton;
    ui::Button& HireCoachButton;
    ui::Button& CloseButton;
    // Bound from the same node as CloseButton, which therefore has to carry both components.
    SelectElementView& CloseButtonSelectElement;
};

}  // namespace tindrel
