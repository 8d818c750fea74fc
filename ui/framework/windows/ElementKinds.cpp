/*
 * Maps the kind names used in screen files to factories that add the matching element component to
 * a node. Attach looks a kind up and runs its factory; Register adds to the same table or replaces
 * an entry, built-in kinds included.
 */
#include "ui/framework/windows/ElementKinds.h"

#include <map>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Outline.h"
#include "ui/framework/windows/ElementView.h"
#include "ui/framework/windows/TutorialElementViews.h"
#include "ui/framework/windows/UiElementView.h"

namespace tindrel {

namespace {

// A named element whose highlight switches on the outline of its node, when it has one.
class PlainElementView final : public ElementView {
public:
    using ElementView::ElementView;
    // All three overrides are needed, since the base versions throw. A node without an outline is
    // left as it is.
    void Highlight() override { SetOutline(true); }
    void Highlight(const std::string&, const std::string&) override { SetOutline(true); }
    void Reset() override { SetOutline(false); }

private:
    void SetOutline(bool enabled) {
        if (auto* outline = GetNode().GetComponent<ui::Outline>()) outline->SetEnabled(enabled);
    }
};

// TElement must derive from UiElementView and be constructible from the name.
template <class TElement>
ElementKinds::Factory Make() {
    return [](ui::Node& node, const std::string& name) -> UiElementView& { return node.AddComponent<TElement>(name); };
}

// Built on first use, so Register also works from another file's static initializer. The
// transparent comparator lets Attach search by string_view without building a string.
std::map<std::string, ElementKinds::Factory, std::less<>>& Kinds() {
    static std::map<std::string, ElementKinds::Factory, std::less<>> kinds{
        {"", Make<PlainElementView>()},
        {"drag", Make<DragElementView>()},
        {"select", Make<SelectElementView>()},
        {"selectFlippable", Make<SelectFlippableElementView>()},
        {"customPosition", Make<CustomPositionElementView>()},
        {"customPositionFlippable", Make<CustomPositionFlippableElementView>()},
    };
    return kinds;
}

}  // namespace

void ElementKinds::Register(std::string kind, Factory factory) { Kinds()[std::move(kind)] = std::move(factory); }

UiElementView& ElementKinds::Attach(ui::Node& node, const std::string& name, std::string_view kind,
                                    std::string_view screen) {
    const auto& kinds = Kinds();
    const auto it = kinds.find(kind);
    // The lookup must stop here on a miss, because the return below dereferences the iterator.
    if (it == kinds.end()) {
        core::ThrowKeyNotFoundException("[" + std::string(screen) + "] The element \"" + name + "\" at \"" +
                                        node.Path() + "\" has the unknown kind \"" + std::string(kind) + "\"");
    }
    return it->second(node, name);
}

}  // namespace tindrel
