#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/ui/screens/ViewBinder.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/windows/UiView.h"

namespace tindrel::ui {
class AnimatorComponent;
class Button;
class Node;
class Text;
}  // namespace tindrel::ui

namespace tindrel {

class LocalizedText;

// A view over one instance of its screen: the node subtree it was made from.
// Showing and hiding set the root's active flag; its place among siblings is
// the root's. Members are bound by path once, in the constructor of the
// concrete view, and a missing path fails there naming the screen and the path.
// Every text of the subtree that carries a localization key is listed for the
// localization, and views write texts through the same adapters, so a
// dynamic text is translated whenever it is filled.
class ScreenView : public UiView, public ILocalizable {
public:
    explicit ScreenView(std::shared_ptr<ui::Node> root);
    ~ScreenView() override;
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    void Show() override;
    void Hide() override;
    std::optional<int> ParentChildCount() const override;
    void SetSiblingIndex(int index) override;
    // Every UiElementView component of the subtree, inactive nodes included, in hierarchy order.
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override;
    std::vector<LocalizableField> LocalizableFields() override;

    ui::Node& Root() const { return *_root; }
    const std::shared_ptr<ui::Node>& RootHandle() const { return _root; }
    // The screen's name: its root node's name.
    const std::string& ScreenName() const;
    bool IsShown() const;

protected:
    const ui::ViewBinder& Binder() const { return _binder; }
    ui::Node& BindNode(std::string_view path) const { return _binder.NodeAt(path); }
    template <class T>
    T& Bind(std::string_view path) const {
        return _binder.Get<T>(path);
    }
    // The animator at the path, refused when its controller lacks one of the
    // states the view's steps wait on: the machine would never leave a state
    // it cannot enter, so that step, behind a full-screen window, would wait for ever.
    ui::AnimatorComponent& BindAnimator(std::string_view path, std::initializer_list<std::string_view> states) const;
    // The text at the path, through the adapter localization also holds.
    std::shared_ptr<LocalizedText> BindText(std::string_view path);
    std::shared_ptr<LocalizedText> TextOf(ui::Text& text);

private:
    std::shared_ptr<ui::Node> _root;
    ui::ViewBinder _binder;
    std::map<const ui::Text*, std::shared_ptr<LocalizedText>> _texts;
};

// Calls `handler` on every click of the button until the handle ends or the
// button's node is destroyed, whichever comes first.
rx::Disposable SubscribeClick(ui::Button& button, std::function<void()> handler);

}  // namespace tindrel
