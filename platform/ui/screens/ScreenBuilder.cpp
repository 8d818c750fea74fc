/*
 * Turns a screen's JSON document into a tree of nodes with their components, recursing from the
 * "root" entry through its children. Pointers between nodes are not set on the way down: they
 * queue up as pending links, which Run settles in queue order once its file's tree is complete. An
 * entry that names a prefab gets its own builder for the included file, which settles that file's
 * links before handing back the tree. The builders of one Build call share a node count and a
 * chain of open files, so the size limit spans prefabs and an include cycle is caught. Bad input
 * ends the build with an exception.
 */
#include "platform/ui/screens/ScreenBuilder.h"

#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/assets/AssetName.h"
#include "platform/ui/assets/AssetReader.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/AnimationAssets.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/Flippable.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/LayoutElement.h"
#include "platform/ui/widgets/LayoutGroup.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace tindrel::ui {

namespace {

// A widget's pointer at another node, settled once the whole tree exists.
struct PendingLink {
    // A plain pointer suffices because Run holds the root, and through it the tree, while the
    // links are settled.
    Node* From;
    std::string Path;
    // The place in the document that asked for the link, saved as text because the reader has
    // moved on by the time a missing target is reported.
    std::string Member;
    // Gets the node found at Path. Links with an empty path ignore that argument and serve as
    // steps to run after the links queued before them.
    std::function<void(const std::shared_ptr<Node>&)> Assign;
};

// What the builders of one screen and of the prefabs it includes share.
struct Totals {
    // Borrowed from the caller of Build, so it is valid for the length of that call.
    const ScreenBuilder::Includes* Includes = nullptr;
    // Counts nodes across the screen and its prefabs. A prefab entry adds nothing itself; the root
    // that replaces it is counted by the included builder.
    std::size_t Nodes = 0;
    // The files being built, outermost first.
    std::vector<std::string> Chain;
};

class Builder {
public:
    // The reader belongs to this builder, so error paths are relative to its own file, while the
    // totals are shared by reference with the including builder.
    Builder(const std::string& file, Totals& totals) : _reader(file), _totals(totals) {}

    // Builds one file: the tree first, then its links. A prefab passes the depth of the entry it
    // replaces, so nesting is measured through the whole screen and not anew in each file.
    std::shared_ptr<Node> Run(const json::Json& document, std::size_t depth = 1) {
        // The file joins the chain before any node is built, so a prefab that includes its own
        // file is found on the first attempt.
        _totals.Chain.push_back(_reader.File());
        _reader.ExpectObject(document, {"root"});
        const auto it = document.find("root");
        if (it == document.end()) _reader.Fail("a screen needs a \"root\" node");
        auto scope = _reader.Context().EnterMember("root");
        auto root = BuildNode(*it, depth);
        // Queue order matters here: a widget's own pointers come before the step that uses them,
        // such as a toggle's checkmark before its state is applied.
        for (const PendingLink& link : _links) {
            Node* target = link.From->Find(link.Path);
            if (target == nullptr) {
                // Thrown directly with the saved path, since the reader's context now stands at
                // the root and would report the wrong place.
                throw AssetException(_reader.File(), link.Member,
                                     "no node at \"" + link.Path + "\" below \"" + link.From->Name() + "\"");
            }
            // Needs the nodes to be owned by a shared pointer already, which Node::Create
            // provides.
            link.Assign(target->shared_from_this());
        }
        // Leaving the chain lets the same prefab be used again by a sibling; two copies side by
        // side are not a cycle. After an exception the chain is dropped with the whole Totals.
        _totals.Chain.pop_back();
        return root;
    }

private:
    // Builds an entry and, by recursion, its subtree. Components are added before children, so a
    // node's links stand in the queue ahead of those of its descendants in the same file.
    std::shared_ptr<Node> BuildNode(const json::Json& entry, std::size_t depth) {
        // Checked before anything else, which bounds the recursion. The root has depth 1, so a
        // node at exactly MaxDepth still passes.
        if (depth > ScreenBuilder::MaxDepth) {
            _reader.Fail("nodes nest deeper than " + std::to_string(ScreenBuilder::MaxDepth) + " levels");
        }
        // Comes before the count and the member check because a prefab entry has its own member
        // list and its root is counted elsewhere. The depth stays the same, as the prefab's root
        // takes the entry's place.
        if (entry.is_object() && entry.contains("prefab")) return BuildPrefab(entry, depth);
        // Incremented first, then compared, so exactly MaxNodes nodes are accepted and the next
        // one fails.
        if (++_totals.Nodes > ScreenBuilder::MaxNodes) {
            _reader.Fail("a screen has at most " + std::to_string(ScreenBuilder::MaxNodes) + " nodes, its prefabs' included");
        }
        _reader.ExpectObject(entry, {"name", "active", "rect", "widgets", "animator", "particles", "children"});
        const std::string name = _reader.String(entry, "name");
        // A slash separates the steps of a path, so a name holding one could not be reached by a
        // link.
        if (name.empty() || name.find('/') != std::string::npos) {
            auto member = _reader.Context().EnterMember("name");
            _reader.Fail("a node needs a name without \"/\"");
        }
        auto node = Node::Create(name, _reader.Bool(entry, "active", true));
        {
            // The braces end the path scope before the next member is read; without them a later
            // error would be reported as lying below "rect".
            auto member = _reader.Context().EnterMember("rect");
            ReadRect(_reader.Object(entry, "rect"), node->Transform());
        }
        {
            const json::Json& widgets = _reader.Array(entry, "widgets");
            auto member = _reader.Context().EnterMember("widgets");
            for (std::size_t i = 0; i < widgets.size(); ++i) {
                auto element = _reader.Context().EnterElement(i);
                ReadWidget(widgets[i], *node);
            }
        }
        if (const auto it = entry.find("animator"); it != entry.end()) {
            auto member = _reader.Context().EnterMember("animator");
            ReadAnimator(*it, *node);
        }
        if (const auto it = entry.find("particles"); it != entry.end()) {
            auto member = _reader.Context().EnterMember("particles");
            node->AddComponent<ParticleComponent>(AnimationAssets::ReadParticles(_reader, *it));
        }
        const json::Json& children = _reader.Array(entry, "children");
        auto member = _reader.Context().EnterMember("children");
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto element = _reader.Context().EnterElement(i);
            // The child is held by a temporary until SetParent attaches it, so the parent has to
            // take over its ownership there.
            BuildNode(children[i], depth + 1)->SetParent(node.get(), false);
        }
        return node;
    }

    // The copy of another screen's tree in the entry's place, under the entry's name, flag and rect members.
    std::shared_ptr<Node> BuildPrefab(const json::Json& entry, std::size_t depth) {
        // Widgets and children are refused here: an entry can rename, switch or place the copy,
        // but not add to it.
        _reader.ExpectObject(entry, {"prefab", "name", "active", "rect"});
        const std::string name = _reader.String(entry, "prefab");
        auto member = _reader.Context().EnterMember("prefab");
        if (name.empty() || !IsValidAssetName(name)) _reader.Fail("not a valid screen name");
        // A missing or empty callable is an error at the first prefab entry, so screens without
        // prefabs build fine without one.
        if (_totals.Includes == nullptr || !*_totals.Includes) _reader.Fail("prefabs cannot be included here");
        ScreenBuilder::Source source;
        try {
            source = (*_totals.Includes)(name);
        } catch (const AssetException& error) {
            // Restates a loading failure as a problem of the including file, at the entry that
            // asked for it. Fail must not return, here as elsewhere: the next lines use what it
            // guards.
            _reader.Fail("the prefab \"" + name + "\" cannot be used: " + error.what());
        }
        if (source.Document == nullptr) _reader.Fail("no such prefab \"" + name + "\"");
        // Compares files, not prefab names. If a.json includes b.json and that includes a.json,
        // the chain is [a.json, b.json] and the message reads "a.json -> b.json -> a.json".
        for (const std::string& open : _totals.Chain) {
            if (open != source.File) continue;
            std::string chain;
            for (const std::string& file : _totals.Chain) chain += file + " -> ";
            _reader.Fail("the prefab \"" + name + "\" includes itself (" + chain + source.File + ")");
        }
        // A separate builder keeps the prefab's links apart from this file's: they are settled
        // inside Run, against the names the prefab itself uses. Links of this file run later and
        // can reach into the finished copy.
        Builder included(source.File, _totals);
        std::shared_ptr<Node> node;
        try {
            node = included.Run(*source.Document, depth);
        } catch (const AssetException& error) {
            // Keeps the file and path where the problem lies and appends the place of the include.
            // With nested prefabs each level adds its own note, innermost first.
            throw AssetException(error.File(), error.Path(),
                                 error.Problem() + " (in the prefab that " + _reader.File() + " includes at " +
                                     _reader.Context().Path() + ")");
        }
        const std::string rename = _reader.String(entry, "name");
        // Asks for presence, not content: a missing name keeps the prefab root's own, while an
        // explicit empty one is an error.
        if (entry.contains("name")) {
            if (rename.empty() || rename.find('/') != std::string::npos) {
                auto scope = _reader.Context().EnterMember("name");
                _reader.Fail("a node needs a name without \"/\"");
            }
            node->SetName(rename);
        }
        // Without the member the prefab root's own flag stands; the true passed here is not a
        // default for it.
        if (entry.contains("active")) node->SetActive(_reader.Bool(entry, "active", true));
        auto scope = _reader.Context().EnterMember("rect");
        ReadRect(_reader.Object(entry, "rect"), node->Transform());
        return node;
    }

    // Each member falls back to the transform's current value. A new node thus keeps its defaults
    // and a prefab copy its own layout: with a sizeDelta of [200, 50] in the prefab and just a
    // rotation in the entry, the size stays 200 by 50.
    void ReadRect(const json::Json& rect, RectTransform& transform) {
        _reader.ExpectObject(rect, {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition", "z", "rotation", "scale"});
        transform.AnchorMin = _reader.Vec2(rect, "anchorMin", transform.AnchorMin);
        transform.AnchorMax = _reader.Vec2(rect, "anchorMax", transform.AnchorMax);
        transform.Pivot = _reader.Vec2(rect, "pivot", transform.Pivot);
        transform.SizeDelta = _reader.Vec2(rect, "sizeDelta", transform.SizeDelta);
        transform.AnchoredPosition = _reader.Vec2(rect, "anchoredPosition", transform.AnchoredPosition);
        transform.PositionZ = _reader.Float(rect, "z", transform.PositionZ);
        transform.Rotation = _reader.Float(rect, "rotation", transform.Rotation);
        transform.LocalScale = _reader.Vec3(rect, "scale", transform.LocalScale);
    }

    // The machine goes on the node now; its motions' nodes are found once the whole tree exists.
    void ReadAnimator(const json::Json& entry, Node& node) {
        AnimatorAsset asset = AnimationAssets::ReadAnimator(_reader, entry);
        // Taken before the list is moved into the component, as the moved-from vector can no
        // longer be relied on for its size.
        const std::size_t count = asset.Motions.size();
        auto& animator = node.AddComponent<AnimatorComponent>(std::move(asset.Controller), std::move(asset.Motions));
        // Shared because each link below fills one slot and the last one hands over the whole
        // list. The pointers are weak, so an animator that moves its own node does not keep that
        // node alive.
        auto targets = std::make_shared<std::vector<std::weak_ptr<Node>>>(count);
        std::size_t index = 0;
        for (const StateMotion& motion : animator.Motions()) {
            const std::string path = _reader.Context().Path() + " (state \"" + motion.State + "\")";
            const bool needsGroup = motion.Property == MotionProperty::Alpha;
            const std::string file = _reader.File();
            // The file, path and index are captured by value, since the locals are gone when the
            // link runs. Slot i belongs to motion i, so three motions fill slots 0 to 2 in the
            // order of the component's list.
            _links.push_back(PendingLink{&node, motion.Target, path,
                                         [targets, index, needsGroup, file, path](const std::shared_ptr<Node>& target) {
                                             // Checked when the link runs because the target may
                                             // be a descendant that has not been built yet.
                                             if (needsGroup && target->GetComponent<CanvasGroup>() == nullptr) {
                                                 throw AssetException(file, path,
                                                                      "an alpha motion needs a canvas group on \"" +
                                                                          target->Name() + "\"");
                                             }
                                             (*targets)[index] = target;
                                         }});
            ++index;
        }
        // Has to be queued after the loop: it moves the list out, so a motion link running later
        // would write into an emptied vector. It is queued even with no motions, and then passes
        // an empty list.
        _links.push_back(PendingLink{&node, "", _reader.Context().Path(), [targets, &animator](const std::shared_ptr<Node>&) {
                                         animator.LinkTargets(std::move(*targets));
                                     }});
    }

    // An empty name passes and means no asset was given; any other name must be valid.
    std::string AssetNameOf(const json::Json& widget, std::string_view member, std::string_view kind) {
        std::string name = _reader.String(widget, member);
        if (!name.empty() && !IsValidAssetName(name)) {
            auto scope = _reader.Context().EnterMember(member);
            _reader.Fail("not a valid " + std::string(kind) + " name");
        }
        return name;
    }

    // Queues a pointer at a node below this one. An empty path queues nothing and leaves the slot
    // as it is. The slot is captured by reference, so the component must stay at its address until
    // Run settles the links.
    void Link(const json::Json& widget, std::string_view member, Node& from, std::weak_ptr<Node>& slot) {
        const std::string path = _reader.String(widget, member);
        if (path.empty()) return;
        auto scope = _reader.Context().EnterMember(member);
        _links.push_back(PendingLink{&from, path, _reader.Context().Path(),
                                     [&slot](const std::shared_ptr<Node>& target) { slot = target; }});
    }

    // The position in this list is cast straight to Alignment, so the order must match that enum.
    // Index 0, upperLeft, is the fallback for layouts and index 4, middleCenter, the one for text.
    static constexpr std::string_view Alignments[] = {
        "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight",
        "lowerLeft", "lowerCenter", "lowerRight"};

    // Reads what the row, column and grid layouts have in common. Spacing stays with the callers,
    // since it is one number for rows and columns but a pair for grids.
    void ReadLayout(const json::Json& widget, LayoutGroup& layout) {
        if (widget.contains("padding")) {
            auto scope = _reader.Context().EnterMember("padding");
            const json::Json& padding = widget["padding"];
            // The size is settled before the loop indexes four elements, so a shorter array fails
            // here and is not read past its end.
            if (!padding.is_array() || padding.size() != 4) _reader.Fail("expected [left, right, top, bottom]");
            float sides[4];
            for (std::size_t i = 0; i < 4; ++i) {
                if (!padding[i].is_number()) _reader.Fail("expected [left, right, top, bottom]");
                sides[i] = padding[i].get<float>();
            }
            layout.Pad = Padding{sides[0], sides[1], sides[2], sides[3]};
        }
        layout.ChildAlignment = static_cast<Alignment>(_reader.Choice(widget, "childAlignment", Alignments, 0));
        layout.FitContent = _reader.Bool(widget, "fitContent", false);
    }

    // Adds one component to the node. Each branch first checks the member list of its type, so a
    // member that belongs to another widget type is an error and not silently ignored.
    void ReadWidget(const json::Json& widget, Node& node) {
        // Needed ahead of the branches because the type is read before any ExpectObject call,
        // whose member list depends on it.
        if (!widget.is_object()) _reader.Fail("expected an object, found " + std::string(json::KindName(widget)));
        const std::string type = _reader.String(widget, "type");
        if (type == "image") {
            _reader.ExpectObject(widget, {"type", "sprite", "color", "raycastTarget", "imageType", "fillMethod",
                                          "fillOrigin", "fillAmount", "fillClockwise"});
            auto& image = node.AddComponent<Image>();
            image.Sprite = AssetNameOf(widget, "sprite", "sprite");
            image.TintColor = _reader.ColorOf(widget, "color", Color::White());
            image.RaycastTarget = _reader.Bool(widget, "raycastTarget", true);
            // Choice gives the index of the matching name, here with 0 as the fallback, so the
            // names must be listed in the order of the enum. The other casts from Choice rely on
            // the same rule.
            image.Type = static_cast<ImageType>(_reader.Choice(widget, "imageType", {"simple", "sliced", "filled"}, 0));
            image.Method = static_cast<FillMethod>(
                _reader.Choice(widget, "fillMethod", {"horizontal", "vertical", "radial90", "radial180", "radial360"}, 0));
            image.FillOrigin = _reader.Int(widget, "fillOrigin", 0);
            image.SetFillAmount(_reader.Float(widget, "fillAmount", 1.0f));
            image.FillClockwise = _reader.Bool(widget, "fillClockwise", true);
        } else if (type == "text") {
            _reader.ExpectObject(widget, {"type", "value", "font", "fontSize", "align", "color", "localizationKey",
                                          "localization", "raycastTarget"});
            auto& text = node.AddComponent<Text>();
            text.Value = _reader.String(widget, "value");
            text.Font = AssetNameOf(widget, "font", "font");
            text.FontSize = _reader.Int(widget, "fontSize", text.FontSize);
            // Runs on the component's default as well as on a given size. 1 and 512 pass, 0 and
            // 513 fail.
            if (text.FontSize <= 0 || text.FontSize > 512) {
                auto scope = _reader.Context().EnterMember("fontSize");
                _reader.Fail("a font size is 1 to 512");
            }
            text.Align = static_cast<Alignment>(_reader.Choice(widget, "align", Alignments, 4));
            text.TintColor = _reader.ColorOf(widget, "color", Color::Black());
            text.LocalizationKey = _reader.String(widget, "localizationKey");
            // The fallback depends on the key just read: a text with a key but no "localization"
            // gets index 1, static, and one without a key gets index 0, none.
            text.Localization = static_cast<TextLocalization>(
                _reader.Choice(widget, "localization", {"none", "static", "dynamic"}, text.LocalizationKey.empty() ? 0 : 1));
            text.RaycastTarget = _reader.Bool(widget, "raycastTarget", false);
        } else if (type == "button") {
            _reader.ExpectObject(widget, {"type", "interactable"});
            node.AddComponent<Button>().Interactable = _reader.Bool(widget, "interactable", true);
        } else if (type == "toggle") {
            _reader.ExpectObject(widget, {"type", "interactable", "isOn", "checkmark"});
            auto& toggle = node.AddComponent<Toggle>();
            toggle.Interactable = _reader.Bool(widget, "interactable", true);
            const bool isOn = _reader.Bool(widget, "isOn", false);
            Link(widget, "checkmark", node, toggle.Checkmark);
            // The state is applied after the checkmark link queued above, so the toggle already
            // has its node by then.
            _links.push_back(PendingLink{&node, "", _reader.Context().Path(),
                                         [&toggle, isOn](const std::shared_ptr<Node>&) { toggle.SetIsOnWithoutNotify(isOn); }});
        } else if (type == "slider") {
            _reader.ExpectObject(widget, {"type", "min", "max", "value", "wholeNumbers", "fill"});
            auto& slider = node.AddComponent<Slider>();
            slider.WholeNumbers = _reader.Bool(widget, "wholeNumbers", false);
            slider.SetRange(_reader.Float(widget, "min", 0.0f), _reader.Float(widget, "max", 1.0f));
            // Read after SetRange so that a missing value falls back to the minimum of the range
            // just set, not to that of a fresh slider.
            const float value = _reader.Float(widget, "value", slider.MinValue());
            Link(widget, "fill", node, slider.FillRect);
            // Queued after the fill link, so the fill node is known when the value is applied.
            _links.push_back(PendingLink{&node, "", _reader.Context().Path(),
                                         [&slider, value](const std::shared_ptr<Node>&) { slider.SetValueWithoutNotify(value); }});
        } else if (type == "inputField") {
            // No initial text: what a field holds is typed at run time, never shipped in an asset.
            _reader.ExpectObject(widget, {"type", "interactable", "contentType", "text", "placeholder"});
            auto& field = node.AddComponent<InputField>();
            field.Interactable = _reader.Bool(widget, "interactable", true);
            field.ContentType = static_cast<InputContentType>(_reader.Choice(widget, "contentType", {"standard", "password"}, 0));
            Link(widget, "text", node, field.TextComponent);
            Link(widget, "placeholder", node, field.Placeholder);
            // Waits for the text and placeholder links above, as a refresh at this point would run
            // before either slot is filled.
            _links.push_back(PendingLink{&node, "", _reader.Context().Path(),
                                         [&field](const std::shared_ptr<Node>&) { field.Refresh(); }});
        } else if (type == "scrollRect") {
            _reader.ExpectObject(widget, {"type", "content", "viewport", "horizontal", "vertical"});
            auto& scroll = node.AddComponent<ScrollRect>();
            scroll.Horizontal = _reader.Bool(widget, "horizontal", false);
            scroll.Vertical = _reader.Bool(widget, "vertical", true);
            Link(widget, "content", node, scroll.Content);
            Link(widget, "viewport", node, scroll.Viewport);
        } else if (type == "canvasGroup") {
            _reader.ExpectObject(widget, {"type", "alpha", "interactable", "blocksRaycasts"});
            auto& group = node.AddComponent<CanvasGroup>();
            group.SetAlpha(_reader.Float(widget, "alpha", 1.0f));
            group.Interactable = _reader.Bool(widget, "interactable", true);
            group.BlocksRaycasts = _reader.Bool(widget, "blocksRaycasts", true);
        } else if (type == "mask") {
            _reader.ExpectObject(widget, {"type", "showMaskGraphic"});
            node.AddComponent<Mask>().ShowMaskGraphic = _reader.Bool(widget, "showMaskGraphic", true);
        } else if (type == "horizontalLayout" || type == "verticalLayout") {
            _reader.ExpectObject(widget, {"type", "padding", "spacing", "childAlignment", "fitContent"});
            if (type == "horizontalLayout") {
                auto& layout = node.AddComponent<HorizontalLayoutGroup>();
                ReadLayout(widget, layout);
                layout.Spacing = _reader.Float(widget, "spacing", 0.0f);
            } else {
                auto& layout = node.AddComponent<VerticalLayoutGroup>();
                ReadLayout(widget, layout);
                layout.Spacing = _reader.Float(widget, "spacing", 0.0f);
            }
        } else if (type == "gridLayout") {
            _reader.ExpectObject(widget, {"type", "padding", "spacing", "childAlignment", "fitContent", "cellSize",
                                          "constraint", "constraintCount"});
            auto& grid = node.AddComponent<GridLayoutGroup>();
            ReadLayout(widget, grid);
            grid.CellSize = _reader.Vec2(widget, "cellSize", grid.CellSize);
            grid.Spacing = _reader.Vec2(widget, "spacing", grid.Spacing);
            grid.Constraint = static_cast<GridConstraint>(
                _reader.Choice(widget, "constraint", {"flexible", "fixedColumnCount", "fixedRowCount"}, 0));
            grid.ConstraintCount = _reader.Int(widget, "constraintCount", grid.ConstraintCount);
            // Applies whatever the constraint is, so a flexible grid with a count of 0 is refused
            // too.
            if (grid.ConstraintCount < 1) {
                auto scope = _reader.Context().EnterMember("constraintCount");
                _reader.Fail("a constraint count is at least 1");
            }
        } else if (type == "layoutElement") {
            _reader.ExpectObject(widget, {"type", "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight"});
            auto& element = node.AddComponent<LayoutElement>();
            element.IgnoreLayout = _reader.Bool(widget, "ignoreLayout", false);
            element.MinWidth = _reader.Float(widget, "minWidth", -1.0f);
            element.MinHeight = _reader.Float(widget, "minHeight", -1.0f);
            element.PreferredWidth = _reader.Float(widget, "preferredWidth", -1.0f);
            element.PreferredHeight = _reader.Float(widget, "preferredHeight", -1.0f);
        } else if (type == "element") {
            _reader.ExpectObject(widget, {"type", "name", "kind"});
            auto& element = node.AddComponent<Element>();
            element.Name = _reader.String(widget, "name");
            element.Kind = _reader.String(widget, "kind");
            if (element.Name.empty()) {
                auto scope = _reader.Context().EnterMember("name");
                _reader.Fail("an element needs a name");
            }
        } else if (type == "outline") {
            _reader.ExpectObject(widget, {"type", "color", "width", "enabled"});
            auto& outline = node.AddComponent<Outline>();
            outline.EffectColor = _reader.ColorOf(widget, "color", outline.EffectColor);
            outline.Width = _reader.Float(widget, "width", outline.Width);
            // Written as a negated range so that a NaN, for which both comparisons are false, is
            // refused as well. Both 0 and the maximum are accepted.
            if (!(outline.Width >= 0.0f && outline.Width <= ScreenBuilder::MaxOutlineWidth)) {
                auto scope = _reader.Context().EnterMember("width");
                _reader.Fail("an outline is 0 to " + std::to_string(static_cast<int>(ScreenBuilder::MaxOutlineWidth)) +
                             " wide");
            }
            outline.SetEnabled(_reader.Bool(widget, "enabled", true));
        } else if (type == "flippable") {
            _reader.ExpectObject(widget, {"type", "horizontal", "vertical"});
            auto& flippable = node.AddComponent<Flippable>();
            flippable.horizontal(_reader.Bool(widget, "horizontal", false));
            flippable.vertical(_reader.Bool(widget, "vertical", false));
        } else {
            auto scope = _reader.Context().EnterMember("type");
            // An absent type reads as empty and gets its own message, since quoting an empty name
            // would not help the asset's writer.
            _reader.Fail(type.empty() ? "a widget needs a type" : "unknown widget type \"" + type + "\"");
        }
    }

    AssetReader _reader;
    // One object for the whole Build call, which outlives the builders that refer to it.
    Totals& _totals;
    // Holds this file's links alone; those of an included prefab sit in its own builder and are
    // settled before this list is.
    std::vector<PendingLink> _links;
};

}  // namespace

// Each call starts with fresh totals, so the limits apply per screen. The result is a complete,
// linked tree or an exception, not a partial one.
std::shared_ptr<Node> ScreenBuilder::Build(const json::Json& document, const std::string& file, const Includes& includes) {
    Totals totals;
    totals.Includes = &includes;
    Builder builder(file, totals);
    return builder.Run(document);
}

}  // namespace tindrel::ui
