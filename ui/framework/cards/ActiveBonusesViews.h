/*
 * Declares the rows of active bonuses and the pop-up that lists them. The pop-up hands its content
 * node, the row factory and the application to a collection, which holds the row views. A row is
 * both a screen view and a listener linked to one ParameterEntity, so it is filled once through
 * Set and then follows the entity by itself.
 */
#pragma once

#include <memory>
#include <string>

#include "ecs/generated/Parameter/Events/IAddListener.h"
#include "ecs/generated/Parameter/Events/IMultiplierListener.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "ecs/views/LinkableViewOf.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

class IParameterPercentageTextFormatter;

// One row of the active bonuses: a parameter's icon, title and bonus. Linked
// to its parameter, it rewrites the bonus whenever the add or the multiplier changes.
class ActiveBonusItemView final : public ScreenView,
                                  public LinkableViewOf<ParameterEntity>,
                                  public IAddListener,
                                  public IMultiplierListener {
public:
    using Deps = di::Inject<di::Arg<std::shared_ptr<ui::Node>>, engine::IApplication>;

    // The root goes to both bases, the screen view and the linkable view, so it is copied and not
    // moved.
    ActiveBonusItemView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application);

    // The value is the starting text; the formatter replaces it at the next change. With a null
    // formatter the row keeps the given value.
    void Set(std::shared_ptr<IParameterPercentageTextFormatter> formatter, const std::string& icon,
             const std::string& title, const std::string& value);

    void OnAdd(ParameterEntity& entity, const BigDecimal& value) override;
    void OnMultiplier(ParameterEntity& entity, const BigDecimal& value) override;

    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> Title;
    const std::shared_ptr<LocalizedText> Value;

protected:
    // Listen and Unlisten have to cover the same events, here the add and the multiplier.
    void Listen(ParameterEntity& entity) override;
    void Unlisten(ParameterEntity& entity) override;
    void InternalClear() override {}

private:
    void Refresh(ParameterEntity& entity);

    // Null until Set; shared, so it stays alive as long as the row may need it.
    std::shared_ptr<IParameterPercentageTextFormatter> _formatter;
};

using ActiveBonusItemFactory = ItemViewFactory<ActiveBonusItemView, ItemCreation::CopyWithInjection>;

// Adds nothing to UiCollection but a type name of its own, and takes over its constructors.
class ActiveBonusesItemsCollectionView final : public UiCollection<ActiveBonusItemView> {
public:
    using UiCollection::UiCollection;
};

// The active bonuses pop-up: its close button and its rows.
class ActiveBonusesView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<ActiveBonusItemView>, engine::IApplication>;

    ActiveBonusesView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<ActiveBonusItemView>> factory,
                      std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          CollectionView(Binder().HandleAt("Panel/Bonuses/Viewport/Content"), std::move(factory),
                         std::move(application)) {}

    ui::Button& Close;
    ActiveBonusesItemsCollectionView CollectionView;
};

}  // namespace tindrel
