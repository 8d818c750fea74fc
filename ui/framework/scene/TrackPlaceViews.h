/*
 * Binds the nodes of the track row to typed members that other code fills in. UnitTrackView holds
 * the count text and a collection of places, and that collection gets the factory for its
 * TrackPlaceView items. Each place then shows its state through two pictures found by name under
 * its own root.
 */
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// One place of the track: marked busy while a working unit holds it.
class TrackPlaceView final : public ScreenView {
public:
    // Busy and BusyOutline are references bound once from the root's children, so a view stays
    // with the same two pictures for its whole life.
    explicit TrackPlaceView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), Busy(Bind<ui::Image>("Busy")), BusyOutline(Bind<ui::Image>("BusyOutline")) {}

    // Switches the Busy picture alone; BusyOutline keeps its state whether the place is held or
    // free.
    void SetBusy(bool busy) { Busy.SetEnabled(busy); }
    // Tints both pictures even while Busy is disabled. SetBusy leaves colours alone, so the two
    // calls may come in either order.
    void SetColor(const ui::Color& color) {
        Busy.TintColor = color;
        BusyOutline.TintColor = color;
    }

    ui::Image& Busy;
    ui::Image& BusyOutline;
};

using TrackPlaceFactory = ItemViewFactory<TrackPlaceView>;

// Adds nothing to UiCollection but a type of its own, with the inherited constructors.
class TrackPlaceCollectionView final : public UiCollection<TrackPlaceView> {
public:
    using UiCollection::UiCollection;
};

// The row of track places above the board and how many of them are busy ("3/5").
class UnitTrackView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<TrackPlaceView>, engine::IApplication>;

    // The factory and the application are passed on to the collection, and this class keeps no
    // pointer to either. The node paths start at the given root, so renaming "Row" or its children
    // in the layout means changing them here too.
    UnitTrackView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<TrackPlaceView>> placeFactory,
                  std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          CountPlaces(BindText("Row/CountPlaces")),
          TrackPlaceCollection(Binder().HandleAt("Row/Places"), std::move(placeFactory), std::move(application)) {}

    // The pointer is fixed, but the text it points to can still be changed.
    const std::shared_ptr<LocalizedText> CountPlaces;
    TrackPlaceCollectionView TrackPlaceCollection;
};

}  // namespace tindrel
