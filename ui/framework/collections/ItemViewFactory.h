#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

// How an item view factory makes its item from a new copy of the item's screen.
enum class ItemCreation {
    // T(root): the item gets its data from the controller that adds it.
    Copy,
    // The container builds T from its Deps, the copy's root given as its
    // di::Arg<std::shared_ptr<ui::Node>>: the item receives services of its own.
    CopyWithInjection,
};

// A localized text that a factory writes into its item's template before each
// copy, at a path of the item's screen. Looked up on every Create, a copy
// shows the language current at its creation; looked up once, when the
// factory is made, every copy shows the language of that moment.
struct TemplateText {
    enum class LookUp { EveryCreate, OnceAtConstruction };

    std::string Path;
    std::string Key;
    LookUp When = LookUp::EveryCreate;

    static TemplateText EveryCreate(std::string path, std::string key) {
        return {std::move(path), std::move(key), LookUp::EveryCreate};
    }
    static TemplateText OnceAtConstruction(std::string path, std::string key) {
        return {std::move(path), std::move(key), LookUp::OnceAtConstruction};
    }
};

namespace detail {

// One constructor argument of an injected item: the copy's root for its
// Arg<std::shared_ptr<ui::Node>>, everything else from the container.
template <class D>
struct ItemDep {
    static std::shared_ptr<D> Get(di::Container& container, const std::shared_ptr<ui::Node>&) {
        return container.Resolve<D>();
    }
};
template <>
struct ItemDep<di::Arg<std::shared_ptr<ui::Node>>> {
    static std::shared_ptr<ui::Node> Get(di::Container&, const std::shared_ptr<ui::Node>& root) { return root; }
};
template <class T>
struct ItemDep<di::All<T>> {
    static std::vector<std::shared_ptr<T>> Get(di::Container& container, const std::shared_ptr<ui::Node>&) {
        return container.ResolveAll<T>();
    }
};
template <class T>
struct ItemDep<di::AllLocal<T>> {
    static std::vector<std::shared_ptr<T>> Get(di::Container& container, const std::shared_ptr<ui::Node>&) {
        return container.ResolveAllLocal<T>();
    }
};
template <class T, di::IdLiteral Id>
struct ItemDep<di::WithId<T, Id>> {
    static std::shared_ptr<T> Get(di::Container& container, const std::shared_ptr<ui::Node>&) {
        return container.ResolveId<T>(Id.ToId());
    }
};
template <>
struct ItemDep<di::Container> {
    static di::Container& Get(di::Container& container, const std::shared_ptr<ui::Node>&) { return container; }
};

template <class T, class... D>
std::shared_ptr<T> InjectItem(di::Container& container, const std::shared_ptr<ui::Node>& root, di::Inject<D...>*) {
    return std::make_shared<T>(ItemDep<D>::Get(container, root)...);
}

}  // namespace detail

// The item view factory of one item type over the item's screen
// (content/screens/<screenName>.json): every Create makes a new copy of the
// screen, not parented (the collection parents it), and the item view over it.
// TInterface is the factory's own interface, which only narrows IFactory<T>.
// A factory is declared in one line:
//   using CardsListItemFactory =
//       ItemViewFactory<CardsListItemView, ItemCreation::CopyWithInjection, ICardsListItemFactory>;
// and bound with BindItemFactory.
template <class T, ItemCreation Creation = ItemCreation::Copy, class TInterface = IFactory<T>>
class ItemViewFactory : public TInterface {
    static_assert(std::is_base_of_v<IFactory<T>, TInterface>, "a factory's own interface narrows IFactory<T>");

public:
    using Item = T;
    using Interface = TInterface;

    ItemViewFactory(di::Container& container, std::string screenName, std::optional<TemplateText> text = std::nullopt)
        : _container(container), _screenName(std::move(screenName)), _text(std::move(text)) {
        if (_text && _text->When == TemplateText::LookUp::OnceAtConstruction) _textValue = LookUp();
    }

    std::shared_ptr<T> Create() override {
        std::shared_ptr<ui::Node> root = _container.Resolve<UiStage>()->Screens().Instantiate(_screenName);
        if (_text) {
            if (_text->When == TemplateText::LookUp::EveryCreate) _textValue = LookUp();
            ui::ViewBinder(*root, _screenName).Get<ui::Text>(_text->Path).Value = _textValue;
        }
        if constexpr (Creation == ItemCreation::Copy) {
            return std::make_shared<T>(std::move(root));
        } else {
            return detail::InjectItem<T>(_container, root, static_cast<typename T::Deps*>(nullptr));
        }
    }

    const std::string& ScreenName() const { return _screenName; }

private:
    std::string LookUp() { return _container.Resolve<ILocalizationProvider>()->Find(_text->Key); }

    di::Container& _container;
    std::string _screenName;
    std::optional<TemplateText> _text;
    std::string _textValue;
};

// Binds the factory as a single instance under IFactory of its item, its own
// interface and itself, made over the item's screen in the binding container.
template <class TFactory>
void BindItemFactory(di::Container& container, std::string screenName, std::optional<TemplateText> text = std::nullopt) {
    using Item = typename TFactory::Item;
    using Interface = typename TFactory::Interface;
    auto make = [screenName = std::move(screenName), text = std::move(text)](di::Container& owner) {
        return std::make_shared<TFactory>(owner, screenName, text);
    };
    if constexpr (std::is_same_v<Interface, IFactory<Item>>) {
        container.Bind<IFactory<Item>, TFactory>().FromMethod(std::move(make)).AsSingle();
    } else {
        container.Bind<IFactory<Item>, Interface, TFactory>().FromMethod(std::move(make)).AsSingle();
    }
}

}  // namespace tindrel
