#!/usr/bin/env python3
"""Writes the screens whose layout is plain members from one table,
tools/screengen/plain-screens.json, into content/screens/<Name>.json.

    screengen.py            regenerate the screens in place
    screengen.py --check    compare the committed screens with what the table gives;
                            exit 1 and name the stale or missing ones

A plain screen is a panel centred on its canvas with a header holding its title,
an optional close button on the header, and its members stacked under the header
from the top, each the panel's width less its padding unless it gives its own.
Member kinds:

    text     a text; "key" makes it a static localized text, "value" its text
    button   a button with a label child ("label" names it, default "Label";
             "key" localizes it); "sprite" replaces the green button
    image    an image of "sprite"
    list     a vertical scroll rect with Viewport/Content, items stacked in Content

A button's "element" names the element mark it carries, so that tutorials and
tests find it on screen; the screen's "closeElement" does the same for its close
button.

A screen's "animator" is the root node's animator controller, copied as it stands
(the game's screen reader checks it when the screen loads), so that a view binds it at
the path "".

A screen's "kind" is "popUp" (a dimmed backdrop that takes the taps behind the
panel) or "full" (the background fills the canvas). Members are placed under
Panel by their name ("Panel/Ok"); the title is Panel/Header/Title, the close
button Panel/Close.

The output depends only on the table: members in table order, fixed number
formatting, so two runs give the same bytes. Python 3, standard library only.
"""

import argparse
import json
import os
import sys

TABLE = "tools/screengen/plain-screens.json"
OUT_DIR = "content/screens"

PANEL_WIDTH = 600
HEADER_HEIGHT = 100
PADDING = 24
SPACING = 20
MEMBER_HEIGHTS = {"text": 60, "button": 96, "image": 96, "list": 480}
MEMBER_KEYS = {"name", "kind", "height", "width", "key", "value", "label", "sprite", "fontSize", "element"}
SCREEN_KEYS = {"kind", "title", "close", "closeElement", "members", "animator"}
MAX_MEMBERS = 32


class TableError(Exception):
    pass


def rect(anchor_min, anchor_max, pivot, size, position):
    return {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": position}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text_widget(font_size, color, key=None, value=None, align=None):
    widget = {"type": "text", "font": "Bold" if font_size >= 36 else "Regular", "fontSize": font_size, "color": color}
    if align:
        widget["align"] = align
    if key:
        widget["localizationKey"] = key
    if value is not None:
        widget["value"] = value
    return widget


def element_widgets(where, element):
    if element is None:
        return []
    if not isinstance(element, str) or not element.isidentifier():
        raise TableError(f"{where}: an element is named by an identifier")
    return [{"type": "element", "name": element, "kind": ""}]


def member_node(screen, member, top):
    where = f"{screen}: member {member.get('name', '?')}"
    unknown = set(member) - MEMBER_KEYS
    if unknown:
        raise TableError(f"{where}: unknown keys {sorted(unknown)}")
    name = member.get("name")
    kind = member.get("kind")
    if not isinstance(name, str) or not name.isidentifier():
        raise TableError(f"{where}: a member needs a name that is an identifier")
    if kind not in MEMBER_HEIGHTS:
        raise TableError(f"{where}: kind must be one of {sorted(MEMBER_HEIGHTS)}")
    height = member.get("height", MEMBER_HEIGHTS[kind])
    inner = PANEL_WIDTH - 2 * PADDING
    width = member.get("width", inner)
    if not (isinstance(height, int) and 0 < height <= 2000 and isinstance(width, int) and 0 < width <= inner):
        raise TableError(f"{where}: height is 1 to 2000 and width 1 to {inner}")
    node = {"name": name,
            "rect": rect([0.5, 1], [0.5, 1], [0.5, 1], [width, height], [0, -top])}
    if kind == "text":
        node["widgets"] = [text_widget(member.get("fontSize", 30), "#3B2F1E", member.get("key"),
                                       member.get("value", ""))]
    elif kind == "image":
        node["widgets"] = [{"type": "image", "sprite": member.get("sprite", "ui/panel"), "raycastTarget": False}]
    elif kind == "button":
        label = member.get("label", "Label")
        if not isinstance(label, str) or not label.isidentifier():
            raise TableError(f"{where}: a button's label is a node name")
        node["widgets"] = [{"type": "image", "sprite": member.get("sprite", "ui/button_green")}, {"type": "button"}]
        node["widgets"] += element_widgets(where, member.get("element"))
        node["children"] = [{"name": label, "rect": stretch(),
                             "widgets": [text_widget(member.get("fontSize", 36), "#FFFFFF", member.get("key"), "")]}]
    else:
        node["widgets"] = [{"type": "image", "sprite": "ui/row"},
                           {"type": "scrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": True}]
        node["children"] = [{
            "name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, -16]},
            "widgets": [{"type": "image", "color": "#FFFFFF10"}, {"type": "mask", "showMaskGraphic": False}],
            "children": [{"name": "Content",
                          "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                          "widgets": [{"type": "verticalLayout", "padding": [8, 8, 8, 8], "spacing": 12,
                                       "childAlignment": "upperCenter", "fitContent": True}]}]}]
    return node, height


def screen_document(name, spec):
    if not isinstance(spec, dict):
        raise TableError(f"{name}: a screen is an object")
    unknown = set(spec) - SCREEN_KEYS
    if unknown:
        raise TableError(f"{name}: unknown keys {sorted(unknown)}")
    kind = spec.get("kind", "popUp")
    if kind not in ("popUp", "full"):
        raise TableError(f"{name}: kind is popUp or full")
    title = spec.get("title")
    if not isinstance(title, str) or not title:
        raise TableError(f"{name}: a screen needs its title key")
    members = spec.get("members", [])
    if not isinstance(members, list) or len(members) > MAX_MEMBERS:
        raise TableError(f"{name}: members is a list of at most {MAX_MEMBERS}")

    children = []
    top = HEADER_HEIGHT + PADDING
    seen = {"Header", "Close"}
    for member in members:
        if not isinstance(member, dict):
            raise TableError(f"{name}: a member is an object")
        node, height = member_node(name, member, top)
        if node["name"] in seen:
            raise TableError(f"{name}: two members are named {node['name']}")
        seen.add(node["name"])
        children.append(node)
        top += height + SPACING
    panel_height = top - SPACING + PADDING if members else HEADER_HEIGHT + PADDING

    header = {"name": "Header",
              "rect": rect([0, 1], [1, 1], [0.5, 1], [0, HEADER_HEIGHT], [0, 0]),
              "widgets": [{"type": "image", "sprite": "ui/header"}],
              "children": [{"name": "Title", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-160, 0]},
                            "widgets": [text_widget(40, "#FFFFFF", title, "")]}]}
    panel_children = [header]
    if spec.get("close", False):
        panel_children.append({"name": "Close",
                               "rect": rect([1, 1], [1, 1], [1, 1], [80, 80], [-10, -10]),
                               "widgets": [{"type": "image", "sprite": "ui/button_close"}, {"type": "button"}]
                               + element_widgets(f"{name}: close", spec.get("closeElement"))})
    panel_children.extend(children)
    panel = {"name": "Panel",
             "rect": rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [PANEL_WIDTH, panel_height], [0, 0]),
             "widgets": [{"type": "image", "sprite": "ui/panel"}],
             "children": panel_children}
    backdrop = {"type": "image", "sprite": "ui/dim"} if kind == "popUp" else {"type": "image", "sprite": "ui/background"}
    root = {"name": name, "rect": stretch(), "widgets": [backdrop]}
    if "animator" in spec:
        if not isinstance(spec["animator"], dict):
            raise TableError(f"{name}: an animator is an object")
        root["animator"] = spec["animator"]
    root["children"] = [panel]
    return {"root": root}


def inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def plain(value):
    return not isinstance(value, (dict, list)) or (isinstance(value, list) and all(plain(item) for item in value)
                                                   and all(not isinstance(item, list) for item in value))


def render_value(value, depth):
    # Small objects and lists of plain values on one line, as the hand-written screens have them.
    flat = inline(value)
    items = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    shallow = all(plain(item) or (isinstance(item, dict) and all(plain(v) for v in item.values())) for item in items)
    if plain(value) or (shallow and len(flat) + 2 * depth <= 110):
        return flat
    pad = "  " * (depth + 1)
    if isinstance(value, dict):
        items = [f"{pad}{inline(key)}: {render_value(item, depth + 1)}" for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
    items = [pad + render_value(item, depth + 1) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + "  " * depth + "]"


def render(document):
    return render_value(document, 0) + "\n"


def load_table(root):
    path = os.path.join(root, TABLE)
    if os.path.getsize(path) > 1 << 20:
        raise TableError(f"{TABLE} is over 1 MiB")
    with open(path, encoding="utf-8") as file:
        table = json.load(file)
    if not isinstance(table, dict):
        raise TableError(f"{TABLE}: the table is an object of screens by name")
    for name in table:
        if not name.isidentifier():
            raise TableError(f"{TABLE}: {name!r} is not a screen name")
    return table


def outputs(root):
    return {os.path.join(OUT_DIR, f"{name}.json"): render(screen_document(name, spec))
            for name, spec in load_table(root).items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed screens instead of writing")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    root = os.path.normpath(args.root)
    try:
        files = outputs(root)
    except (TableError, ValueError, OSError, RecursionError) as error:
        print(f"screengen: {error}", file=sys.stderr)
        return 2
    stale = []
    for relative, text in files.items():
        path = os.path.join(root, relative)
        if args.check:
            try:
                with open(path, encoding="utf-8") as file:
                    current = file.read()
            except OSError:
                current = None
            if current != text:
                stale.append(relative)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as file:
                file.write(text)
    if stale:
        for relative in stale:
            print(f"screengen: {relative} is not what {TABLE} gives; run tools/screengen/screengen.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
