/*
 * Builds the rows of the active bonuses pop-up and closes it through the signal bus. Each
 * parameter entity handed in gets a new row, which is filled with an icon, a localized title and a
 * formatted value, and is then linked to the entity for later changes.
 */
#include "ui/gameplay/cards/ActiveBonusesController.h"

#include <exception>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/cards/IParameterPercentageTextFormatter.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "ActiveBonusesController";
}

ActiveBonusesController::ActiveBonusesController(std::shared_ptr<ActiveBonusesView> view,
                                                 std::shared_ptr<Contexts> contexts,
                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<IIconsDatabase> icons,
                                                 std::shared_ptr<ILocalizationProvider> localizationProvider,
                                                 std::shared_ptr<IParameterPercentageTextFormatter> formatter)
    : UiController(std::move(view)),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _icons(std::move(icons)),
      _localizationProvider(std::move(localizationProvider)),
      _formatter(std::move(formatter)) {}

void ActiveBonusesController::Initialize() {
    // The button does not hide the view itself; it asks for a step back through the window signal.
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void ActiveBonusesController::Dispose() { _disposable.Dispose(); }

// The entity must already carry its type, since that is read without a check. Nothing looks for an
// existing row, so a second call for the same parameter adds a second row.
void ActiveBonusesController::AddItemView(ParameterEntity& entity) {
    const std::string type = NameOf(entity.type()->Value);
    auto row = View->CollectionView.AddItem();
    std::string icon;
    // A missing icon is only logged: the name stays empty and the row still gets its title and
    // value.
    try {
        icon = _icons->Get(type).Name;
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("The bonus ") + type + " has no icon: " + error.what());
    }
    // The type name is put into the key, so a type named Speed would look up
    // Ui.ActiveBonuses.Speed.Title.
    const std::string title = _localizationProvider->Find(core::Format("Ui.ActiveBonuses.{0}.Title", {type}));
    row->Set(_formatter, icon, title, _formatter->Format(entity));
    row->Link(entity, _contexts->parameter());
}

}  // namespace tindrel
