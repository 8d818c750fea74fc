#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/AFxView.h"
#include "ui/framework/effects/FxPool.h"

namespace tindrel::testing {

// A pooled view that records what its pool did with it.
class RecordingFxView final : public AFxView {
public:
    RecordingFxView(std::shared_ptr<ui::Node> node, std::vector<std::string>& lines)
        : AFxView(std::move(node)), _lines(lines) {}
    void Play() override { _lines.push_back("play " + Node().Name()); }
    void Stop() override { _lines.push_back("stop " + Node().Name()); }

private:
    std::vector<std::string>& _lines;
};

// Views made under a holder node of their own, named Fx0, Fx1, ... in the order made.
struct RecordingFxViews {
    std::shared_ptr<ui::Node> holder = ui::Node::Create("Holder");
    std::vector<std::string> lines;
    int made = 0;

    FxPool<RecordingFxView>::Factory Factory() {
        return [this] {
            ui::Node& node = holder->AddChild("Fx" + std::to_string(made++));
            return std::make_shared<RecordingFxView>(node.shared_from_this(), lines);
        };
    }
};

}  // namespace tindrel::testing
