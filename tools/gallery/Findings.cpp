/*
 * Judges one drawn frame by walking its draw commands in order, then asking the event system who
 * takes the pointer at each button's centre. Judge holds the frame by reference and gathers
 * findings through Add, which drops repeats, so the checks may visit a node once per command it
 * draws. The draw list must still match the live scene: the text, canvas and button checks read
 * the nodes behind the commands, not copies of them.
 */
#include "tools/gallery/Findings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/services/StringUtils.h"

namespace tindrel::gallery {

namespace {

// Rounding of corners and pixel snapping stay within this.
constexpr float Slack = 0.5f;

std::string Pixels(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

// The text widget a text command draws; none for a sprite's label.
const ui::Text* WidgetText(const render::DrawCommand& command) {
    const ui::Text* text = command.Source != nullptr ? command.Source->GetComponent<ui::Text>() : nullptr;
    // Compares addresses, not characters: the command must point into the widget's own string, so
    // a label with the same wording held elsewhere is not taken for the widget's text.
    if (text == nullptr || command.Value.data() != text->Value.data()) return nullptr;
    return text;
}

// Good for one Run, which moves the gathered findings out.
class Judge {
public:
    explicit Judge(const Frame& frame) : _frame(frame) {}

    std::vector<Finding> Run() {
        const ui::Vector2 screen = _frame.List.ScreenSize();
        // Set before the loop because Placement compares each command's clip with it.
        _screen = {0.0f, 0.0f, screen.x, screen.y};
        for (const render::DrawCommand& command : _frame.List.Commands()) {
            if (command.Source == nullptr || !_frame.Owns(*command.Source)) continue;
            if (command.Kind == render::DrawKind::Text) {
                Texts(command);
            } else if (command.Art != nullptr && command.Art->IsPlaceholder) {
                const auto* image = command.Source->GetComponent<ui::Image>();
                Add(FindingKind::MissingSprite, *command.Source,
                    "\"" + (image != nullptr ? image->Sprite : std::string()) + "\" is not in the sprite catalogue");
            }
            // Texts and placeholders are placed as well, so one node can have findings of several
            // kinds.
            Placement(command);
        }
        Buttons();
        return std::move(_found);
    }

private:
    void Add(FindingKind kind, const ui::Node& node, std::string detail) {
        Finding finding{kind, node.Path(), std::move(detail)};
        // Kind and path decide, not the detail: the first detail is kept, and siblings with equal
        // paths share one finding.
        const bool seen = std::any_of(_found.begin(), _found.end(), [&](const Finding& other) {
            return other.Kind == kind && other.Node == finding.Node;
        });
        if (!seen) _found.push_back(std::move(finding));
    }

    void Texts(const render::DrawCommand& command) {
        const ui::Text* text = WidgetText(command);
        if (text == nullptr) return;
        const render::TextExtent extent = _frame.Measure(command);
        const ui::Rect bounds = command.Bounds();
        // An unmeasured text skips the size checks only; the key checks below still run.
        if (extent.Measured) {
            // A word too wide is broken inside by the wrap, which makes the
            // block taller too: the word is what to mend.
            if (extent.WidestWord > extent.WrapWidth || extent.Width > extent.WrapWidth) {
                Add(FindingKind::TextOverflow, *command.Source,
                    "a word " + std::to_string(std::max(extent.WidestWord, extent.Width)) + " px wide in a rect of " +
                        std::to_string(extent.WrapWidth));
            } else if (static_cast<float>(extent.Height) > bounds.height + Slack) {
                // Reached only when the widths fit. A block 40 high passes in a rect of 39.6, as
                // the limit is 40.1, while 41 in a rect of 40 is reported.
                Add(FindingKind::TextOverflow, *command.Source,
                    std::to_string(extent.Height) + " px high in a rect of " + Pixels(bounds.height));
            }
        }
        // The branches exclude each other, so a text showing its bare key gets that detail even
        // when the key is also among the missing ones.
        if (!text->LocalizationKey.empty() && text->Value == text->LocalizationKey) {
            Add(FindingKind::RawKey, *command.Source, "shows its key \"" + text->LocalizationKey + "\"");
        } else if (!text->LocalizationKey.empty() && _frame.MissingKeys.count(text->LocalizationKey) != 0) {
            Add(FindingKind::RawKey, *command.Source, "its key \"" + text->LocalizationKey + "\" has no text");
        } else if (text->IsDynamic() && StringUtils::IsLocalizationPattern(text->Value)) {
            Add(FindingKind::RawKey, *command.Source, "shows the untranslated pattern \"" + text->Value + "\"");
        }
    }

    // A node under a mask or a scroll viewport shows only what its clip lets
    // through, which lies on screen; the clipping node is judged itself.
    void Placement(const render::DrawCommand& command) {
        if (!(command.Clip == _screen)) return;
        const ui::Rect bounds = command.Bounds();
        // An edge at -0.4 passes and one at -0.6 is reported.
        const bool inside = bounds.x >= -Slack && bounds.y >= -Slack &&
                            bounds.x + bounds.width <= _screen.width + Slack &&
                            bounds.y + bounds.height <= _screen.height + Slack;
        if (inside) return;
        Add(FindingKind::OffScreen, *command.Source,
            "its rect (" + Pixels(bounds.x) + ", " + Pixels(bounds.y) + ") to (" + Pixels(bounds.x + bounds.width) +
                ", " + Pixels(bounds.y + bounds.height) + ") leaves the screen of " + Pixels(_screen.width) + " x " +
                Pixels(_screen.height));
    }

    // The first drawing of the button or inside it; none when it draws nothing.
    const render::DrawCommand* DrawingOf(const ui::Node& button) const {
        for (const render::DrawCommand& command : _frame.List.Commands()) {
            if (command.Source == &button || (command.Source != nullptr && command.Source->IsChildOf(button))) {
                return &command;
            }
        }
        return nullptr;
    }

    void Buttons() {
        std::vector<const ui::Node*> buttons;
        for (const render::DrawCommand& command : _frame.List.Commands()) {
            // Climbs to the root from every drawn node, so a button that draws only through its
            // children is found, and so are buttons nested in one another.
            for (const ui::Node* node = command.Source; node != nullptr; node = node->Parent()) {
                if (node->GetComponent<ui::Button>() == nullptr) continue;
                if (std::find(buttons.begin(), buttons.end(), node) == buttons.end()) buttons.push_back(node);
            }
        }
        std::vector<ui::RaycastResult> hits;
        for (const ui::Node* button : buttons) {
            // A disabled button, or one the frame bars from taps, is not expected to take the
            // pointer.
            if (!button->GetComponent<ui::Button>()->IsInteractable() || !_frame.Pressable(*button)) continue;
            const render::DrawCommand* drawing = DrawingOf(*button);
            const ui::Node* root = button;
            while (root->Parent() != nullptr) root = root->Parent();
            const auto* canvas = root->GetComponent<ui::Canvas>();
            // Ownership is asked of the drawing's node, not the button: a caller may know its
            // nodes by what they draw, and the button itself may draw nothing.
            if (drawing == nullptr || canvas == nullptr || !_frame.Owns(*drawing->Source)) continue;
            const ui::Rect world = button->WorldRect();
            // The clip and the raycast both work in screen space, so the world centre is converted
            // first.
            const ui::Vector2 centre = canvas->WorldToScreenPoint(
                {world.x + world.width / 2.0f, world.y + world.height / 2.0f, 0.0f});
            // Scrolled out of its viewport: not on screen to be pressed.
            if (!drawing->Clip.Contains(centre)) continue;
            ui::PointerEventData pointer;
            pointer.Position = centre;
            _frame.Events.RaycastAll(pointer, hits);
            // Relies on RaycastAll putting the topmost hit first.
            const ui::Node* top = hits.empty() ? nullptr : hits.front().Target.get();
            // A hit on a label or icon inside the button counts as the button's own.
            if (top == button || (top != nullptr && top->IsChildOf(*button))) continue;
            Add(FindingKind::CoveredButton, *button,
                top == nullptr ? "nothing takes the pointer at its centre"
                               : "its centre is taken by " + top->Path());
        }
    }

    const Frame& _frame;
    ui::Rect _screen;
    std::vector<Finding> _found;
};

}  // namespace

std::string Describe(const Finding& finding) {
    // Indexed by the kind's value, so the order must follow the enum: five names for values 0 to
    // 4. A kind added after CoveredButton needs a name here and must replace it in the assertion.
    static constexpr const char* Names[] = {"text overflows", "missing sprite", "raw localization key",
                                            "node off screen", "button covered"};
    static_assert(std::size(Names) == static_cast<std::size_t>(FindingKind::CoveredButton) + 1);
    return std::string(Names[static_cast<int>(finding.Kind)]) + " " + finding.Node + ": " + finding.Detail;
}

std::vector<Finding> Inspect(const Frame& frame) { return Judge(frame).Run(); }

}  // namespace tindrel::gallery
