#include "ui/framework/windows/ElementKinds.h"

#include <map>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/windows/UiElementView.h"

namespace tindrel {

namespace {

// A named element whose highlight shows nothing of its own.
class PlainElementView final : public UiElementView {
public:
    explicit PlainElementView(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void Highlight() override {}
    void Highlight(const std::string&, const std::string&) override {}
    void Reset() override {}

private:
    std::string _name;
};

std::map<std::string, ElementKinds::Factory, std::less<>>& Kinds() {
    static std::map<std::string, ElementKinds::Factory, std::less<>> kinds{
        {"", [](ui::Node& node, const std::string& name) -> UiElementView& {
             return node.AddComponent<PlainElementView>(name);
         }}};
    return kinds;
}

}  // namespace

void ElementKinds::Register(std::string kind, Factory factory) { Kinds()[std::move(kind)] = std::move(factory); }

UiElementView& ElementKinds::Attach(ui::Node& node, const std::string& name, std::string_view kind,
                                    std::string_view screen) {
    const auto& kinds = Kinds();
    const auto it = kinds.find(kind);
    if (it == kinds.end()) {
        core::ThrowKeyNotFoundException("[" + std::string(screen) + "] The element \"" + name + "\" at \"" +
                                        node.Path() + "\" has the unknown kind \"" + std::string(kind) + "\"");
    }
    return it->second(node, name);
}

}  // namespace tindrel
