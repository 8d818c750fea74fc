/*
 * Wraps a node subtree as a view. Construction walks it once to give marked nodes their element
 * behaviour; later calls walk it again to collect elements or localizable texts. Texts reached by
 * path and texts found by the walk go through one adapter map keyed by widget, so both routes
 * share the same adapter. Click subscriptions are a free function, tied to the button's node and
 * not to a view.
 */
#include "ui/framework/windows/ScreenView.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Throw.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/windows/ElementKinds.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/UiElementView.h"

namespace tindrel {

namespace {

// Runs inside the initializer list because the next member, the binder, dereferences the root at
// once; a check in the constructor body would come too late.
std::shared_ptr<ui::Node> Checked(std::shared_ptr<ui::Node> root) {
    if (!root) throw core::ArgumentNullException("root");
    return root;
}

// Every node of the subtree, parents before children, in sibling order.
template <class NodeType, class Visit>
void Walk(NodeType& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.Children()) Walk(*child, visit);
}

}  // namespace

ScreenView::ScreenView(std::shared_ptr<ui::Node> root) : _root(Checked(std::move(root))), _binder(*_root, _root->Name()) {
    // The screen file marks its elements; their behaviour is attached once, here.
    Walk(*_root, [&](ui::Node& node) {
        const auto* mark = node.GetComponent<ui::Element>();
        // A node that already carries an element component is left alone, so making a second view
        // over the same root does not attach the behaviour twice.
        if (!mark || node.GetComponent<UiElementView>()) return;
        ElementKinds::Attach(node, mark->Name, mark->Kind, ScreenName());
    });
}


ScreenView::~ScreenView() = default;

void ScreenView::Show() { _root->SetActive(true); }
void ScreenView::Hide() { _root->SetActive(false); }
bool ScreenView::IsShown() const { return _root->ActiveSelf(); }

const std::string& ScreenView::ScreenName() const { return _root->Name(); }

std::optional<int> ScreenView::ParentChildCount() const {
    const ui::Node* parent = _root->Parent();
    if (!parent) return std::nullopt;
    return static_cast<int>(parent->ChildCount());
}

void ScreenView::SetSiblingIndex(int index) { _root->SetSiblingIndex(index); }

std::vector<std::shared_ptr<IUiElement>> ScreenView::GetUiElements() const {
    std::vector<std::shared_ptr<IUiElement>> elements;
    Walk(std::as_const(*_root), [&](const ui::Node& node) {
        for (const auto& component : node.Components()) {
            // The cast is tried on each component, so a node with two element components adds two
            // entries, in component order.
            if (auto element = std::dynamic_pointer_cast<UiElementView>(component)) elements.push_back(element);
        }
    });
    return elements;
}

std::vector<LocalizableField> ScreenView::LocalizableFields() {
    std::vector<LocalizableField> fields;
    Walk(std::as_const(*_root), [&](const ui::Node& node) {
        for (const auto& component : node.Components()) {
            auto* text = ui::ComponentAs<ui::Text>(component.get());
            if (!text || text->LocalizationKey.empty() || text->Localization == ui::TextLocalization::None) continue;
            // Goes through TextOf, which may add to the adapter map; that is why this method is
            // not const although it walks the nodes as const.
            fields.push_back(LocalizableField{LocalizationAttribute{text->LocalizationKey, text->IsDynamic()}, TextOf(*text)});
        }
    });
    return fields;
}

ui::AnimatorComponent& ScreenView::BindAnimator(std::string_view path,
                                                std::initializer_list<std::string_view> states) const {
    ui::AnimatorComponent& animator = Bind<ui::AnimatorComponent>(path);
    for (const std::string_view state : states) {
        // Checked at binding, so a missing state fails when the view is built. The first one
        // missing in list order is the one named.
        if (!ui::HasState(animator.Machine().Controller(), state)) {
            core::ThrowKeyNotFoundException("[" + ScreenName() + "] The animator at \"" + std::string(path) +
                                            "\" has no state \"" + std::string(state) + "\"");
        }
    }
    return animator;
}

std::shared_ptr<LocalizedText> ScreenView::BindText(std::string_view path) { return TextOf(Bind<ui::Text>(path)); }

std::shared_ptr<LocalizedText> ScreenView::TextOf(ui::Text& text) {
    // Indexing inserts an empty pointer for a widget not seen before, and the null test below then
    // fills it; later calls return that same adapter.
    auto& adapter = _texts[&text];
    if (!adapter) adapter = std::make_shared<LocalizedText>(text);
    return adapter;
}

rx::Disposable SubscribeClick(ui::Button& button, std::function<void()> handler) {
    auto subscriptions = std::make_shared<rx::CompositeDisposable>();
    *subscriptions += button.OnClick().Subscribe([handler = std::move(handler)](const rx::Unit&) { handler(); });
    // The composite owns the subscription whose callback needs the composite. A strong capture
    // would form a cycle that keeps both alive, so the callback holds a weak one.
    std::weak_ptr<rx::CompositeDisposable> weak = subscriptions;
    *subscriptions += button.GetNode().Destroyed().Subscribe([weak](const rx::Unit&) {
        if (auto owned = weak.lock()) owned->Dispose();
    });
    return rx::Disposable([subscriptions] { subscriptions->Dispose(); });
}

}  // namespace tindrel
