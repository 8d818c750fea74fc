#!/usr/bin/env python3
"""Writes the per-context ECS code (lookups, entities, contexts, matchers, components,
listener interfaces, event systems and event features, the Contexts holder, the forward
declarations of the contexts and entities, and the index look-ups) from the component
tables in tools/ecsgen/schema/.

    ecsgen.py            regenerate ecs/generated/ in place
    ecsgen.py --check    regenerate into a temporary folder and compare with the
                         committed files; exit 1 and list the differences when stale

The output depends only on the schema files: no dates, no paths of the machine, and
every list is walked in the order the schema gives, so two runs give the same bytes.
"""

import argparse
import filecmp
import json
import os
import shutil
import sys
import tempfile

TOOL = "tools/ecsgen/ecsgen.py"
SCHEMA_DIR = "tools/ecsgen/schema"
OUT_DIR = "ecs/generated"
INDENT = "    "
FWD_HEADER = f"{OUT_DIR}/ContextsFwd.h"


class SchemaError(Exception):
    pass


def lower_first(name):
    return name[:1].lower() + name[1:]


# --- schema -------------------------------------------------------------------------

class Field:
    def __init__(self, raw, types, where):
        self.name = raw["name"]
        type_name = raw["type"]
        if type_name not in types:
            raise SchemaError(f"{where}: unknown field type '{type_name}' (add it to types.json)")
        spec = types[type_name]
        self.type_name = type_name
        self.cpp = spec["cpp"]
        self.header = spec["header"]
        self.by_value = spec["byValue"]
        self.init = spec.get("init")

    @property
    def param(self):
        return lower_first(self.name)

    def param_decl(self, name):
        return f"{self.cpp} {name}" if self.by_value else f"const {self.cpp}& {name}"


class Event:
    """One added or removed event of a component in one context."""

    def __init__(self, context, component, removed):
        base = context.name + component.name if component.shared else component.name
        self.context = context
        self.component = component
        self.removed = removed
        self.name = base + ("Removed" if removed else "")
        self.listener = self.name + "Listener"
        self.interface = "I" + self.listener
        self.method = "On" + component.name + ("Removed" if removed else "")
        self.system = self.name + "EventSystem"


class Component:
    def __init__(self, raw, shared_raw, types, context_name):
        where = f"{context_name}.{raw['name']}"
        self.index = raw["index"]
        self.name = raw["name"]
        self.shared = bool(raw.get("shared", False))
        if self.shared:
            if self.name not in shared_raw:
                raise SchemaError(f"{where}: no shared component of that name in Common.json")
            body = dict(shared_raw[self.name])
            for key in ("class", "kind", "fields", "events", "unique", "header"):
                if key in raw:
                    raise SchemaError(f"{where}: a shared component takes '{key}' from Common.json")
        else:
            body = raw
        self.kind = body["kind"]
        if self.kind not in ("data", "flag", "listener"):
            raise SchemaError(f"{where}: unknown kind '{self.kind}'")
        self.unique = bool(body.get("unique", False))
        self.events = list(body.get("events", []))
        for event in self.events:
            if event not in ("added", "removed"):
                raise SchemaError(f"{where}: unknown event '{event}'")
        if self.kind == "listener":
            if "class" in body or "fields" in body:
                raise SchemaError(f"{where}: a listener component's class and field follow from its name")
            if not self.name.endswith("Listener"):
                raise SchemaError(f"{where}: a listener component's name ends in 'Listener'")
            self.full_class = self.name + "Component"  # no namespace
            self.fields = []
        else:
            self.full_class = body["class"]
            if not self.full_class.startswith("Ecs.") or not self.full_class.endswith("Component"):
                raise SchemaError(f"{where}: class '{self.full_class}' is not an Ecs.* ...Component")
            self.fields = [Field(f, types, where) for f in body.get("fields", [])]
            if self.kind == "flag" and self.fields:
                raise SchemaError(f"{where}: a flag has no fields")
            if self.kind == "data" and not self.fields:
                raise SchemaError(f"{where}: a data component has fields")
        self.handwritten_header = body.get("header")
        self.event_for_listener = None  # set for listener components once events are known

    @property
    def short_class(self):
        return self.full_class.rsplit(".", 1)[-1]

    @property
    def namespace(self):
        return self.full_class.rsplit(".", 1)[0] if "." in self.full_class else None

    @property
    def cpp(self):
        """Qualified from inside namespace tindrel."""
        return self.full_class.replace(".", "::")

    @property
    def cpp_namespace(self):
        return "tindrel::" + self.namespace.replace(".", "::") if self.namespace else "tindrel"

    @property
    def getter(self):
        return lower_first(self.name)

    @property
    def flag_instance(self):
        return lower_first(self.name) + "Component"


class ContextSchema:
    def __init__(self, path, common, types):
        with open(path, encoding="utf-8") as f:
            raw = json.load(f)
        self.file = os.path.basename(path)
        self.name = raw["context"]
        self.total = raw["totalComponents"]
        shared_raw = {c["name"]: c for c in common["components"]}
        self.components = [Component(c, shared_raw, types, self.name) for c in raw["components"]]
        self.event_order = list(raw.get("eventSystems", []))
        self.events = []
        for component in self.components:
            for event in component.events:
                self.events.append(Event(self, component, event == "removed"))
        self.interfaces = []  # filled once every context is read

    @property
    def entity(self):
        return self.name + "Entity"

    @property
    def lookup(self):
        return self.name + "ComponentsLookup"

    @property
    def matcher(self):
        return self.name + "Matcher"

    @property
    def context_class(self):
        return self.name + "Context"

    @property
    def feature(self):
        return self.name + "EventSystems"

    @property
    def accessor(self):
        return lower_first(self.name)

    @property
    def schema_path(self):
        return f"{SCHEMA_DIR}/{self.file}"

    def component(self, name):
        for component in self.components:
            if component.name == name:
                return component
        raise SchemaError(f"{self.name}: no component '{name}'")

    def ordered_events(self):
        by_name = {e.name: e for e in self.events}
        return [by_name[name] for name in self.event_order]


def ordinal_key(text):
    # The index rule compares full class names code unit by code unit.
    return [ord(ch) for ch in text]


def validate(contexts, common, meta):
    names = meta["contexts"]
    if sorted(names) != sorted(c.name for c in contexts):
        raise SchemaError(f"Contexts.json lists {names}, the schema folder has {[c.name for c in contexts]}")
    for ctx in contexts:
        indices = [c.index for c in ctx.components]
        if indices != list(range(len(ctx.components))):
            raise SchemaError(f"{ctx.name}: indices must run 0, 1, 2, ... in table order; got {indices}")
        if ctx.total != len(ctx.components):
            raise SchemaError(f"{ctx.name}: totalComponents is {ctx.total} but the table has {len(ctx.components)} rows")
        seen = set()
        for component in ctx.components:
            if component.name in seen:
                raise SchemaError(f"{ctx.name}: component '{component.name}' twice")
            seen.add(component.name)
        by_order = sorted(ctx.components, key=lambda c: ordinal_key(c.full_class))
        if [c.name for c in by_order] != [c.name for c in ctx.components]:
            expected = ", ".join(f"{i} {c.name}" for i, c in enumerate(by_order))
            raise SchemaError(f"{ctx.name}: indices break the ordinal order of the full class names; expected {expected}")
        # Every event has its listener component and every listener component its event.
        listeners = {c.name: c for c in ctx.components if c.kind == "listener"}
        for event in ctx.events:
            if event.listener not in listeners:
                raise SchemaError(f"{ctx.name}: event {event.name} needs the listener component {event.listener}")
            listeners.pop(event.listener).event_for_listener = event
        if listeners:
            raise SchemaError(f"{ctx.name}: listener components without an event: {sorted(listeners)}")
        if sorted(ctx.event_order) != sorted(e.name for e in ctx.events):
            raise SchemaError(f"{ctx.name}: eventSystems {ctx.event_order} must list each event once: "
                              f"{sorted(e.name for e in ctx.events)}")
    # Unique classes: one class, one shape, wherever it appears.
    classes = {}
    for ctx in contexts:
        for component in ctx.components:
            if component.kind == "listener":
                key = component.full_class
                if key in classes:
                    raise SchemaError(f"listener component {key} in {classes[key]} and {ctx.name}")
                classes[key] = ctx.name
            elif not component.shared:
                if component.full_class in classes and classes[component.full_class] != ctx.name:
                    raise SchemaError(f"class {component.full_class} in {classes[component.full_class]} and {ctx.name}; "
                                      "a class held by several contexts belongs in Common.json")
                classes[component.full_class] = ctx.name
    # Shared-component interfaces: exactly the shared components held by more than one context.
    holders = {}
    for ctx in contexts:
        for component in ctx.components:
            if component.shared:
                holders.setdefault(component.name, []).append(ctx.name)
    declared = [i["component"] for i in common["entityInterfaces"]]
    needed = sorted(name for name, held in holders.items() if len(held) > 1)
    if sorted(declared) != needed:
        raise SchemaError(f"entityInterfaces {sorted(declared)} must be the shared components held by several contexts: {needed}")
    for ctx in contexts:
        held = {c.name for c in ctx.components if c.shared}
        ctx.interfaces = [(i["name"], ctx.component(i["component"])) for i in common["entityInterfaces"] if i["component"] in held]
    # Entity indices name components that exist, keyed by a field of theirs.
    by_name = {c.name: c for c in contexts}
    for row in meta["entityIndices"]:
        if row["context"] not in by_name:
            raise SchemaError(f"entity index over unknown context {row['context']}")
        component = by_name[row["context"]].component(row["component"])
        if row["field"] not in [f.name for f in component.fields]:
            raise SchemaError(f"entity index {row['context']}.{row['name']}: {component.name} has no field {row['field']}")
        if row["name"] not in meta["indexNames"]:
            raise SchemaError(f"entity index name {row['name']} is not one of {meta['indexNames']}")


def load(root):
    schema = os.path.join(root, SCHEMA_DIR)
    with open(os.path.join(schema, "types.json"), encoding="utf-8") as f:
        types = json.load(f)["types"]
    with open(os.path.join(schema, "Common.json"), encoding="utf-8") as f:
        common = json.load(f)
    with open(os.path.join(schema, "Contexts.json"), encoding="utf-8") as f:
        meta = json.load(f)
    contexts = []
    for name in meta["contexts"]:
        path = os.path.join(schema, name + ".json")
        if not os.path.exists(path):
            raise SchemaError(f"no schema file for context {name}: {SCHEMA_DIR}/{name}.json")
        contexts.append(ContextSchema(path, common, types))
    # Shared classes are emitted once, from Common.json.
    shared = {c["name"]: Component(dict(c, index=-1), {}, types, "Common") for c in common["components"]}
    validate(contexts, common, meta)
    return types, common, meta, contexts, shared


# --- emission helpers ---------------------------------------------------------------

def banner(schema_files):
    return f"// Generated by {TOOL} from {schema_files}. Do not edit by hand: change the schema and regenerate.\n"


def include_block(headers):
    system = sorted({h for h in headers if h.startswith("<")})
    local = sorted({h for h in headers if not h.startswith("<")})
    lines = [f"#include {h}" for h in system]
    if system and local:
        lines.append("")
    lines += [f'#include "{h}"' for h in local]
    return "\n".join(lines) + "\n" if lines else ""


def header_file(schema_files, headers, body):
    includes = f"{include_block(headers)}\n" if headers else ""
    return f"#pragma once\n\n{banner(schema_files)}\n{includes}{body}"


def source_file(schema_files, headers, body):
    return f"{banner(schema_files)}\n{include_block(headers)}\n{body}"


def namespace(name, body):
    return f"namespace {name} {{\n\n{body}\n}}  // namespace {name}\n"


def component_header_path(component, ctx_name):
    if component.handwritten_header:
        return component.handwritten_header
    if component.kind == "listener":
        return f"{OUT_DIR}/{ctx_name}/Events/{component.full_class}.h"
    parts = component.full_class.split(".")[1:]  # drop the leading Ecs
    return f"{OUT_DIR}/" + "/".join(parts) + ".h"


def listener_interface_path(event):
    return f"{OUT_DIR}/{event.context.name}/Events/{event.interface}.h"


def event_system_path(event, ext):
    return f"{OUT_DIR}/{event.context.name}/Events/{event.system}.{ext}"


def context_path(ctx, cls, ext):
    return f"{OUT_DIR}/{ctx.name}/{cls}.{ext}"


def interface_path(name):
    return f"{OUT_DIR}/Common/{name}.h"


# --- components ---------------------------------------------------------------------

def emit_component(component, schema_file):
    headers = ["platform/ecs/IComponent.h"] + [f.header for f in component.fields]
    lines = []
    for f in component.fields:
        init = f" = {f.init}" if f.init == "0" else ("{}" if f.init == "{}" else "")
        lines.append(f"{INDENT}{f.cpp} {f.name}{init};")
    members = "\n".join(lines)
    body = f"struct {component.short_class} : ecs::IComponent {{\n{members}\n}};\n" if lines else \
        f"struct {component.short_class} : ecs::IComponent {{}};\n"
    return header_file(schema_file, headers, namespace(component.cpp_namespace, body))


def emit_listener_interface(event, schema_file):
    headers = []
    params = [f"{event.context.entity}& entity"]
    if not event.removed:
        for f in event.component.fields:
            headers.append(f.header)
            params.append(f.param_decl(f.param))
    body = (f"class {event.context.entity};\n\n"
            f"class {event.interface} {{\n"
            f"public:\n"
            f"{INDENT}virtual ~{event.interface}() = default;\n"
            f"{INDENT}virtual void {event.method}({', '.join(params)}) = 0;\n"
            f"}};\n")
    return header_file(schema_file, headers, namespace("tindrel", body))


def emit_listener_component(component, schema_file):
    event = component.event_for_listener
    headers = ["platform/ecs/IComponent.h", "platform/ecs/ListenerList.h", listener_interface_path(event)]
    body = (f"// The listeners of {event.name} on one entity, in registration order.\n"
            f"struct {component.short_class} : ecs::IComponent {{\n"
            f"{INDENT}ecs::ListenerList<{event.interface}> value;\n"
            f"}};\n")
    return header_file(schema_file, headers, namespace("tindrel", body))


# --- shared-component interfaces ------------------------------------------------------

def member_decls(component, virtual=False, override=False):
    """Entity members of one component, as declarations."""
    pre = "virtual " if virtual else ""
    post = " = 0" if virtual else (" override" if override else "")
    out = []
    if component.kind == "flag":
        out.append(f"{pre}bool is{component.name}() const{post};")
        out.append(f"{pre}void is{component.name}(bool value){post};")
        return out
    fields = component.fields if component.kind == "data" else None
    out.append(f"{pre}{component.cpp}* {component.getter}() const{post};")
    out.append(f"{pre}bool has{component.name}() const{post};")
    if component.kind == "listener":
        event = component.event_for_listener
        list_type = f"ecs::ListenerList<{event.interface}>"
        out.append(f"{pre}void Add{component.name}(const {list_type}& newValue){post};")
        out.append(f"{pre}void Replace{component.name}(const {list_type}& newValue){post};")
        out.append(f"{pre}void Remove{component.name}(){post};")
        out.append(f"void Add{component.name}({event.interface}* value);")
        out.append(f"void Remove{component.name}({event.interface}* value, bool removeComponentWhenEmpty = true);")
        return out
    params = ", ".join(f.param_decl("new" + f.name) for f in fields)
    out.append(f"{pre}void Add{component.name}({params}){post};")
    out.append(f"{pre}void Replace{component.name}({params}){post};")
    out.append(f"{pre}void Remove{component.name}(){post};")
    return out


def emit_entity_interface(name, component, schema_file):
    headers = [component_header_path(component, "Common")] + [f.header for f in component.fields]
    decls = "\n".join(INDENT + d for d in member_decls(component, virtual=True))
    body = (f"// The members of {component.name} that every entity class holding it has.\n"
            f"class {name} {{\n"
            f"public:\n"
            f"{INDENT}virtual ~{name}() = default;\n\n"
            f"{decls}\n"
            f"}};\n")
    return header_file(schema_file, headers, namespace("tindrel", body))


# --- lookup ---------------------------------------------------------------------------

def emit_lookup(ctx):
    consts = "\n".join(f"{INDENT}static constexpr int {c.name} = {c.index};" for c in ctx.components)
    h_body = (f"// Component indices of the {ctx.name} context, and its names and classes in index order.\n"
              f"struct {ctx.lookup} {{\n"
              f"{consts}\n\n"
              f"{INDENT}static constexpr int TotalComponents = {ctx.total};\n\n"
              f"{INDENT}static const std::vector<std::string>& componentNames();\n"
              f"{INDENT}static const std::vector<std::type_index>& componentTypes();\n"
              f"}};\n")
    h = header_file(ctx.schema_path, ["<string>", "<typeindex>", "<vector>"], namespace("tindrel", h_body))
    names = "\n".join(f'{INDENT * 2}"{c.name}",' for c in ctx.components)
    types = "\n".join(f"{INDENT * 2}typeid({c.cpp})," for c in ctx.components)
    cpp_body = (f"const std::vector<std::string>& {ctx.lookup}::componentNames() {{\n"
                f"{INDENT}static const std::vector<std::string> names{{\n{names}\n{INDENT}}};\n"
                f"{INDENT}return names;\n"
                f"}}\n\n"
                f"const std::vector<std::type_index>& {ctx.lookup}::componentTypes() {{\n"
                f"{INDENT}static const std::vector<std::type_index> types{{\n{types}\n{INDENT}}};\n"
                f"{INDENT}return types;\n"
                f"}}\n")
    headers = [context_path(ctx, ctx.lookup, "h"), "<typeinfo>"] + \
        [component_header_path(c, ctx.name) if not c.shared else shared_header(c) for c in ctx.components]
    cpp = source_file(ctx.schema_path, headers, namespace("tindrel", cpp_body))
    return h, cpp


def shared_header(component):
    return component_header_path(component, "Common")


def ctx_component_header(ctx, component):
    return shared_header(component) if component.shared else component_header_path(component, ctx.name)


# --- entity ---------------------------------------------------------------------------

def emit_entity(ctx):
    interface_components = {c.name for _, c in ctx.interfaces}
    bases = ["public ecs::Entity"] + [f"public {name}" for name, _ in ctx.interfaces]
    flags = [c for c in ctx.components if c.kind == "flag"]
    decl_lines = []
    if flags:
        decl_lines.append(f"{INDENT}// Shared instances of the flag components, made on first use.")
        for c in flags:
            decl_lines.append(f"{INDENT}static const std::shared_ptr<{c.cpp}>& {c.flag_instance}();")
        decl_lines.append("")
    for c in ctx.components:
        decl_lines.append(f"{INDENT}// {c.name}")
        for d in member_decls(c, override=c.name in interface_components):
            decl_lines.append(INDENT + d)
        decl_lines.append("")
    while decl_lines and decl_lines[-1] == "":
        decl_lines.pop()
    h_body = (f"class {ctx.entity} : {', '.join(bases)} {{\n"
              f"public:\n"
              f"{INDENT}{ctx.entity}() = default;\n\n"
              + "\n".join(decl_lines) + "\n"
              f"}};\n")
    headers = ["<memory>", "platform/ecs/Entity.h", "platform/ecs/ListenerList.h"]
    headers += [interface_path(name) for name, _ in ctx.interfaces]
    for c in ctx.components:
        headers.append(ctx_component_header(ctx, c))
        headers += [f.header for f in c.fields]
    h = header_file(ctx.schema_path, headers, namespace("tindrel", h_body))

    E = ctx.entity
    L = ctx.lookup
    defs = []
    for c in flags:
        defs.append(f"const std::shared_ptr<{c.cpp}>& {E}::{c.flag_instance}() {{\n"
                    f"{INDENT}static const auto instance = std::make_shared<{c.cpp}>();\n"
                    f"{INDENT}return instance;\n"
                    f"}}\n")
    for c in ctx.components:
        idx = f"{L}::{c.name}"
        if c.kind == "flag":
            defs.append(f"bool {E}::is{c.name}() const {{ return HasComponent({idx}); }}\n\n"
                        f"void {E}::is{c.name}(bool value) {{ SetFlag({idx}, value, {c.flag_instance}()); }}\n")
            continue
        defs.append(f"{c.cpp}* {E}::{c.getter}() const {{ return GetComponent<{c.cpp}>({idx}); }}\n\n"
                    f"bool {E}::has{c.name}() const {{ return HasComponent({idx}); }}\n")
        if c.kind == "listener":
            event = c.event_for_listener
            list_type = f"ecs::ListenerList<{event.interface}>"
            for verb in ("Add", "Replace"):
                defs.append(f"void {E}::{verb}{c.name}(const {list_type}& newValue) {{\n"
                            f"{INDENT}auto component = CreateComponent<{c.cpp}>({idx});\n"
                            f"{INDENT}component->value = newValue;\n"
                            f"{INDENT}{verb}Component({idx}, std::move(component));\n"
                            f"}}\n")
            defs.append(f"void {E}::Remove{c.name}() {{ RemoveComponent({idx}); }}\n\n"
                        f"void {E}::Add{c.name}({event.interface}* value) {{\n"
                        f"{INDENT}ecs::AddListener<{c.cpp}>(*this, {idx}, value);\n"
                        f"}}\n\n"
                        f"void {E}::Remove{c.name}({event.interface}* value, bool removeComponentWhenEmpty) {{\n"
                        f"{INDENT}ecs::RemoveListener<{c.cpp}>(*this, {idx}, value, removeComponentWhenEmpty);\n"
                        f"}}\n")
            continue
        params = ", ".join(f.param_decl("new" + f.name) for f in c.fields)
        sets = "\n".join(f"{INDENT}component->{f.name} = new{f.name};" for f in c.fields)
        for verb in ("Add", "Replace"):
            defs.append(f"void {E}::{verb}{c.name}({params}) {{\n"
                        f"{INDENT}auto component = CreateComponent<{c.cpp}>({idx});\n"
                        f"{sets}\n"
                        f"{INDENT}{verb}Component({idx}, std::move(component));\n"
                        f"}}\n")
        defs.append(f"void {E}::Remove{c.name}() {{ RemoveComponent({idx}); }}\n")
    cpp_headers = [context_path(ctx, E, "h"), context_path(ctx, L, "h"), "<utility>"]
    if any(c.kind == "listener" for c in ctx.components):
        cpp_headers.append("platform/ecs/EntityListeners.h")
    cpp = source_file(ctx.schema_path, cpp_headers, namespace("tindrel", "\n".join(defs)))
    return h, cpp


# --- matcher --------------------------------------------------------------------------

def emit_matcher(ctx):
    M = ctx.matcher
    props = "\n".join(f"{INDENT}static const ecs::Matcher& {c.name}();" for c in ctx.components)
    fields = "\n".join(f"{INDENT}static std::optional<ecs::Matcher> _matcher{c.name};" for c in ctx.components)
    h_body = (f"// Matchers over the {ctx.name} context; each component's one-component matcher is built on\n"
              f"// first read and kept, so every read gives the same object.\n"
              f"class {M} {{\n"
              f"public:\n"
              f"{INDENT}static ecs::Matcher AllOf(std::initializer_list<int> indices);\n"
              f"{INDENT}static ecs::Matcher AllOf(std::initializer_list<ecs::Matcher> matchers);\n"
              f"{INDENT}static ecs::Matcher AnyOf(std::initializer_list<int> indices);\n"
              f"{INDENT}static ecs::Matcher AnyOf(std::initializer_list<ecs::Matcher> matchers);\n\n"
              f"{props}\n\n"
              f"private:\n"
              f"{INDENT}static ecs::Matcher Named(ecs::Matcher matcher);\n"
              f"{INDENT}static const ecs::Matcher& Cached(std::optional<ecs::Matcher>& slot, int index);\n\n"
              f"{fields}\n"
              f"}};\n")
    h = header_file(ctx.schema_path, ["<initializer_list>", "<optional>", "platform/ecs/Matcher.h"],
                    namespace("tindrel", h_body))
    L = ctx.lookup
    field_defs = "\n".join(f"std::optional<ecs::Matcher> {M}::_matcher{c.name};" for c in ctx.components)
    prop_defs = "\n\n".join(f"const ecs::Matcher& {M}::{c.name}() {{ return Cached(_matcher{c.name}, {L}::{c.name}); }}"
                            for c in ctx.components)
    body = (f"{field_defs}\n\n"
            f"ecs::Matcher {M}::Named(ecs::Matcher matcher) {{\n"
            f"{INDENT}matcher.SetComponentNames(&{L}::componentNames());\n"
            f"{INDENT}return matcher;\n"
            f"}}\n\n"
            f"const ecs::Matcher& {M}::Cached(std::optional<ecs::Matcher>& slot, int index) {{\n"
            f"{INDENT}if (!slot) slot = Named(ecs::Matcher::AllOf({{index}}));\n"
            f"{INDENT}return *slot;\n"
            f"}}\n\n"
            f"ecs::Matcher {M}::AllOf(std::initializer_list<int> indices) {{ return Named(ecs::Matcher::AllOf(indices)); }}\n\n"
            f"ecs::Matcher {M}::AllOf(std::initializer_list<ecs::Matcher> matchers) {{ return Named(ecs::Matcher::AllOf(matchers)); }}\n\n"
            f"ecs::Matcher {M}::AnyOf(std::initializer_list<int> indices) {{ return Named(ecs::Matcher::AnyOf(indices)); }}\n\n"
            f"ecs::Matcher {M}::AnyOf(std::initializer_list<ecs::Matcher> matchers) {{ return Named(ecs::Matcher::AnyOf(matchers)); }}\n\n"
            f"{prop_defs}\n")
    cpp = source_file(ctx.schema_path, [context_path(ctx, M, "h"), context_path(ctx, L, "h")], namespace("tindrel", body))
    return h, cpp


# --- context --------------------------------------------------------------------------

def emit_context(ctx):
    C = ctx.context_class
    E = ctx.entity
    M = ctx.matcher
    decls = []
    defs = []
    extra_headers = set()
    for c in ctx.components:
        if not c.unique:
            continue
        entity_getter = f"{c.getter}Entity"
        if c.kind == "flag":
            decls += [f"// {c.name}",
                      f"{E}* {entity_getter}();",
                      f"bool is{c.name}();",
                      f"void is{c.name}(bool value);",
                      ""]
            defs.append(f"{E}* {C}::{entity_getter}() {{ return GetGroup({M}::{c.name}()).GetSingleEntity(); }}\n\n"
                        f"bool {C}::is{c.name}() {{ return {entity_getter}() != nullptr; }}\n\n"
                        f"void {C}::is{c.name}(bool value) {{\n"
                        f"{INDENT}{E}* entity = {entity_getter}();\n"
                        f"{INDENT}if (value == (entity != nullptr)) return;\n"
                        f"{INDENT}if (value) {{\n"
                        f"{INDENT * 2}CreateEntity()->is{c.name}(true);\n"
                        f"{INDENT}}} else {{\n"
                        f"{INDENT * 2}entity->Destroy();\n"
                        f"{INDENT}}}\n"
                        f"}}\n")
            continue
        params = ", ".join(f.param_decl("new" + f.name) for f in c.fields)
        args = ", ".join("new" + f.name for f in c.fields)
        for f in c.fields:
            extra_headers.add(f.header)
        decls += [f"// {c.name}",
                  f"{E}* {entity_getter}();",
                  f"// Requires the entity: throws when no entity holds {c.name}.",
                  f"const {c.cpp}& {c.getter}();",
                  f"bool has{c.name}();",
                  f"{E}* Set{c.name}({params});",
                  f"void Replace{c.name}({params});",
                  f"void Remove{c.name}();",
                  ""]
        message = (f'"Could not set {c.name}!\\n" + name() + " already has an entity with {c.full_class}!"')
        hint = (f'"You should check if the context already has a {entity_getter} before setting it or use '
                f'context.Replace{c.name}()."')
        defs.append(f"{E}* {C}::{entity_getter}() {{ return GetGroup({M}::{c.name}()).GetSingleEntity(); }}\n\n"
                    f"const {c.cpp}& {C}::{c.getter}() {{\n"
                    f"{INDENT}{E}* entity = {entity_getter}();\n"
                    f"{INDENT}if (entity == nullptr) {{\n"
                    f"{INDENT * 2}throw core::InvalidOperationException(\"[{C}] No entity holds {c.name}; ask has{c.name} first.\");\n"
                    f"{INDENT}}}\n"
                    f"{INDENT}return *entity->{c.getter}();\n"
                    f"}}\n\n"
                    f"bool {C}::has{c.name}() {{ return {entity_getter}() != nullptr; }}\n\n"
                    f"{E}* {C}::Set{c.name}({params}) {{\n"
                    f"{INDENT}if (has{c.name}()) {{\n"
                    f"{INDENT * 2}throw ecs::EcsException({message},\n"
                    f"{INDENT * 2}                         {hint});\n"
                    f"{INDENT}}}\n"
                    f"{INDENT}{E}* entity = CreateEntity();\n"
                    f"{INDENT}entity->Add{c.name}({args});\n"
                    f"{INDENT}return entity;\n"
                    f"}}\n\n"
                    f"void {C}::Replace{c.name}({params}) {{\n"
                    f"{INDENT}if ({E}* entity = {entity_getter}()) {{\n"
                    f"{INDENT * 2}entity->Replace{c.name}({args});\n"
                    f"{INDENT}}} else {{\n"
                    f"{INDENT * 2}Set{c.name}({args});\n"
                    f"{INDENT}}}\n"
                    f"}}\n\n"
                    f"// Nothing to destroy when no entity holds it.\n"
                    f"void {C}::Remove{c.name}() {{\n"
                    f"{INDENT}if ({E}* entity = {entity_getter}()) entity->Destroy();\n"
                    f"}}\n")
    while decls and decls[-1] == "":
        decls.pop()
    members = ("\n" + "\n".join((INDENT + d) if d else "" for d in decls) + "\n") if decls else ""
    h_body = (f"class {C} : public ecs::Context<{E}> {{\n"
              f"public:\n"
              f"{INDENT}{C}();\n"
              f"{members}"
              f"}};\n")
    # Including a context gives the whole of it: entity, lookup and matchers.
    h_headers = [context_path(ctx, E, "h"), context_path(ctx, ctx.lookup, "h"), context_path(ctx, M, "h"),
                 "platform/ecs/Context.h"] + sorted(extra_headers)
    h = header_file(ctx.schema_path, h_headers, namespace("tindrel", h_body))
    ctor = (f"{C}::{C}()\n"
            f"{INDENT}: Context({ctx.lookup}::TotalComponents, 0,\n"
            f"{INDENT}          ecs::ContextInfo{{\"{ctx.name}\", {ctx.lookup}::componentNames(), {ctx.lookup}::componentTypes()}},\n"
            f"{INDENT}          [] {{ return std::make_shared<{E}>(); }}) {{}}\n")
    cpp_headers = [context_path(ctx, C, "h"), context_path(ctx, ctx.lookup, "h"), "<memory>"]
    if defs:
        cpp_headers.append(context_path(ctx, M, "h"))
    if any(c.unique and c.kind == "data" for c in ctx.components):
        cpp_headers += ["platform/core/Exceptions.h", "platform/ecs/EcsException.h"]
    cpp = source_file(ctx.schema_path, cpp_headers, namespace("tindrel", "\n".join([ctor] + defs)))
    return h, cpp


# --- events ---------------------------------------------------------------------------

def emit_event_system(event):
    ctx = event.context
    S = event.system
    E = ctx.entity
    c = event.component
    C = ctx.context_class
    h_body = (f"class {C};\n\n"
              f"// Tells the {event.interface}s of an entity that its {c.name} was "
              f"{'removed' if event.removed else 'added or replaced'}.\n"
              f"class {S} : public ecs::ReactiveSystem<{E}> {{\n"
              f"public:\n"
              f"{INDENT}explicit {S}({C}& context);\n"
              f"{INDENT}using ecs::ReactiveSystem<{E}>::Execute;\n\n"
              f"protected:\n"
              f"{INDENT}std::unique_ptr<ecs::Collector<{E}>> GetTrigger(ecs::Context<{E}>& context) override;\n"
              f"{INDENT}bool Filter({E}& entity) override;\n"
              f"{INDENT}void Execute(const std::vector<{E}*>& entities) override;\n"
              f"}};\n")
    h = header_file(ctx.schema_path, ["<memory>", "<vector>", context_path(ctx, E, "h"), "platform/ecs/ReactiveSystem.h"],
                    namespace("tindrel", h_body))
    present = f"entity.is{c.name}()" if c.kind == "flag" else f"entity.has{c.name}()"
    condition = f"!{present}" if event.removed else present
    group_event = "Removed" if event.removed else "Added"
    listener = ctx.component(event.listener)
    if event.removed or not c.fields:
        read = ""
        args = "*entity"
        guard = f"!entity->has{listener.name}()"
    else:
        # Read once, before any listener runs: a listener may replace the component meanwhile.
        read = f"{INDENT * 2}const {c.cpp}& component = *entity->{c.getter}();\n"
        for f in c.fields:
            read += f"{INDENT * 2}const {f.cpp} {f.param} = component.{f.name};\n"
        args = ", ".join(["*entity"] + [f.param for f in c.fields])
        guard = f"!entity->has{c.name}() || !entity->has{listener.name}()"
    body = (f"{S}::{S}({C}& context) : ReactiveSystem(context) {{}}\n\n"
            f"std::unique_ptr<ecs::Collector<{E}>> {S}::GetTrigger(ecs::Context<{E}>& context) {{\n"
            f"{INDENT}return context.CreateCollector({ctx.matcher}::{c.name}(), ecs::GroupEvent::{group_event});\n"
            f"}}\n\n"
            f"bool {S}::Filter({E}& entity) {{ return {condition} && entity.has{listener.name}(); }}\n\n"
            f"void {S}::Execute(const std::vector<{E}*>& entities) {{\n"
            f"{INDENT}for ({E}* entity : entities) {{\n"
            f"{INDENT * 2}// An earlier entity's listener may have changed this one since the filter ran.\n"
            f"{INDENT * 2}if ({guard}) continue;\n"
            f"{read}"
            f"{INDENT * 2}entity->{listener.getter}()->value.ForEach(\n"
            f"{INDENT * 3}[&]({event.interface}& listener) {{ listener.{event.method}({args}); }});\n"
            f"{INDENT}}}\n"
            f"}}\n")
    cpp = source_file(ctx.schema_path, [event_system_path(event, "h"), context_path(ctx, C, "h"),
                                        context_path(ctx, ctx.matcher, "h"), listener_interface_path(event)],
                      namespace("tindrel", body))
    return h, cpp


def emit_feature(ctx):
    F = ctx.feature
    C = ctx.context_class
    h_body = (f"class {C};\n\n"
              f"// The event systems of the {ctx.name} context, in the order they deliver.\n"
              f"class {F} : public ecs::Feature {{\n"
              f"public:\n"
              f"{INDENT}explicit {F}({C}& context);\n"
              f"}};\n")
    h = header_file(ctx.schema_path, ["platform/ecs/Feature.h"], namespace("tindrel", h_body))
    adds = "\n".join(f"{INDENT}Add(std::make_shared<{e.system}>(context));" for e in ctx.ordered_events())
    body = f"{F}::{F}({C}& context) {{\n{adds}\n}}\n"
    headers = [context_path(ctx, F, "h"), "<memory>"] + [event_system_path(e, "h") for e in ctx.ordered_events()]
    cpp = source_file(ctx.schema_path, headers, namespace("tindrel", body))
    return h, cpp


# --- contexts holder and index look-ups -------------------------------------------------

def index_type(ctx, row):
    component = ctx.component(row["component"])
    field = next(f for f in component.fields if f.name == row["field"])
    return f"ecs::PrimaryEntityIndex<{ctx.entity}, {field.cpp}>", component, field


def emit_contexts(meta, contexts):
    by_name = {c.name: c for c in contexts}
    ordered = [by_name[n] for n in meta["contexts"]]
    files = f"{SCHEMA_DIR}/Contexts.json and the context schemas"
    consts = "\n".join(f'{INDENT}static constexpr const char {n}[] = "{n}";' for n in meta["indexNames"])
    accessors = "\n".join(f"{INDENT}{c.context_class}& {c.accessor}() const {{ return *_{c.accessor}; }}" for c in ordered)
    fields = "\n".join(f"{INDENT}std::unique_ptr<{c.context_class}> _{c.accessor};" for c in ordered)
    h_body = (f"// The one set of contexts of the game world, shared by every container.\n"
              f"class Contexts {{\n"
              f"public:\n"
              f"{INDENT}// Names of the entity indices.\n"
              f"{consts}\n\n"
              f"{INDENT}// Made on first read; setting replaces what later reads return (null: made anew on the next read).\n"
              f"{INDENT}static Contexts& sharedInstance();\n"
              f"{INDENT}static void sharedInstance(std::shared_ptr<Contexts> value);\n\n"
              f"{INDENT}Contexts();\n"
              f"{INDENT}~Contexts();\n"
              f"{INDENT}Contexts(const Contexts&) = delete;\n"
              f"{INDENT}Contexts& operator=(const Contexts&) = delete;\n\n"
              f"{accessors}\n\n"
              f"{INDENT}// A fresh list on every call, always in the same order.\n"
              f"{INDENT}std::vector<ecs::IContext*> allContexts() const;\n\n"
              f"{INDENT}// Registers the primary indices; run once, by the constructor.\n"
              f"{INDENT}void InitializeEntityIndices();\n\n"
              f"{INDENT}// Resets every context of allContexts, in that order.\n"
              f"{INDENT}void Reset();\n\n"
              f"private:\n"
              f"{fields}\n"
              f"}};\n")
    # Names only: a user of one context includes that context's header, so touching one context's
    # entity rebuilds the users of that context and not every user of the holder.
    h_headers = ["<memory>", "<vector>", "platform/ecs/IContext.h", FWD_HEADER]
    h = header_file(files, h_headers, namespace("tindrel", h_body))

    makes = "\n".join(f"{INDENT}_{c.accessor} = std::make_unique<{c.context_class}>();" for c in ordered)
    alls = ", ".join(f"_{c.accessor}.get()" for c in ordered)
    index_defs = []
    cpp_headers = ["ecs/generated/Contexts.h", "<utility>", "platform/ecs/PrimaryEntityIndex.h"] + \
        [context_path(c, c.context_class, "h") for c in ordered]
    for row in meta["entityIndices"]:
        ctx = by_name[row["context"]]
        itype, component, field = index_type(ctx, row)
        cpp_headers += [context_path(ctx, ctx.matcher, "h"), context_path(ctx, ctx.lookup, "h"), ctx_component_header(ctx, component)]
        index_defs.append(
            f"{INDENT}_{ctx.accessor}->AddEntityIndex(std::make_unique<{itype}>(\n"
            f"{INDENT * 2}{row['name']}, _{ctx.accessor}->GetGroup({ctx.matcher}::{component.name}()),\n"
            f"{INDENT * 2}[]({ctx.entity}& entity, ecs::IComponent* component) {{\n"
            f"{INDENT * 3}return ecs::KeyComponent<{component.cpp}>(entity, component, {ctx.lookup}::{component.name}).{field.name};\n"
            f"{INDENT * 2}}}));")
    body = (f"namespace {{\n"
            f"std::shared_ptr<Contexts>& SharedSlot() {{\n"
            f"{INDENT}static std::shared_ptr<Contexts> slot;\n"
            f"{INDENT}return slot;\n"
            f"}}\n"
            f"}}  // namespace\n\n"
            f"Contexts& Contexts::sharedInstance() {{\n"
            f"{INDENT}std::shared_ptr<Contexts>& slot = SharedSlot();\n"
            f"{INDENT}if (!slot) slot = std::make_shared<Contexts>();\n"
            f"{INDENT}return *slot;\n"
            f"}}\n\n"
            f"void Contexts::sharedInstance(std::shared_ptr<Contexts> value) {{ SharedSlot() = std::move(value); }}\n\n"
            f"Contexts::Contexts() {{\n"
            f"{makes}\n"
            f"{INDENT}InitializeEntityIndices();\n"
            f"}}\n\n"
            f"Contexts::~Contexts() = default;\n\n"
            f"std::vector<ecs::IContext*> Contexts::allContexts() const {{ return {{{alls}}}; }}\n\n"
            f"void Contexts::InitializeEntityIndices() {{\n"
            + "\n".join(index_defs) + "\n"
            f"}}\n\n"
            f"void Contexts::Reset() {{\n"
            f"{INDENT}for (ecs::IContext* context : allContexts()) context->Reset();\n"
            f"}}\n")
    cpp = source_file(files, cpp_headers, namespace("tindrel", body))

    decls = []
    defs = []
    ext_headers = ["ecs/generated/ContextsExtensions.h", "ecs/generated/Contexts.h", "platform/ecs/PrimaryEntityIndex.h"]
    h_ext_headers = [FWD_HEADER]
    for row in meta["entityIndices"]:
        ctx = by_name[row["context"]]
        itype, component, field = index_type(ctx, row)
        h_ext_headers.append(field.header)
        ext_headers.append(context_path(ctx, ctx.context_class, "h"))
        decls.append(f"{INDENT}static {ctx.entity}* {row['lookup']}({ctx.context_class}& context, {field.param_decl('value')});")
        defs.append(f"{ctx.entity}* ContextsExtensions::{row['lookup']}({ctx.context_class}& context, {field.param_decl('value')}) {{\n"
                    f"{INDENT}return context.GetEntityIndex<{itype}>(Contexts::{row['name']}).GetEntity(value);\n"
                    f"}}\n")
    ext_h_body = (f"// Look-ups through the primary entity indices: the entity holding the key, or null.\n"
                  f"class ContextsExtensions {{\n"
                  f"public:\n"
                  + "\n".join(decls) + "\n"
                  f"}};\n")
    ext_h = header_file(files, h_ext_headers, namespace("tindrel", ext_h_body))
    ext_cpp = source_file(files, ext_headers, namespace("tindrel", "\n".join(defs)))
    return h, cpp, ext_h, ext_cpp


def emit_contexts_fwd(meta, contexts):
    by_name = {c.name: c for c in contexts}
    ordered = [by_name[n] for n in meta["contexts"]]
    lines = ["class Contexts;"]
    for c in ordered:
        lines += [f"class {c.context_class};", f"class {c.entity};"]
    body = ("// The names of the contexts and their entities, for headers that pass them by reference or pointer.\n"
            + "\n".join(lines) + "\n")
    return header_file(f"{SCHEMA_DIR}/Contexts.json", [], namespace("tindrel", body))


# --- driver ---------------------------------------------------------------------------

def generate(root):
    _, common, meta, contexts, shared = load(root)
    out = {}
    common_file = f"{SCHEMA_DIR}/Common.json"
    for component in shared.values():
        out[shared_header(component)] = emit_component(component, common_file)
    for name, component_name in ((i["name"], i["component"]) for i in common["entityInterfaces"]):
        out[interface_path(name)] = emit_entity_interface(name, shared[component_name], common_file)
    for ctx in contexts:
        for c in ctx.components:
            if c.shared or c.handwritten_header:
                continue
            path = component_header_path(c, ctx.name)
            out[path] = emit_listener_component(c, ctx.schema_path) if c.kind == "listener" else emit_component(c, ctx.schema_path)
        for cls, emit in ((ctx.lookup, emit_lookup), (ctx.entity, emit_entity), (ctx.matcher, emit_matcher),
                          (ctx.context_class, emit_context)):
            h, cpp = emit(ctx)
            out[context_path(ctx, cls, "h")] = h
            out[context_path(ctx, cls, "cpp")] = cpp
        for event in ctx.events:
            out[listener_interface_path(event)] = emit_listener_interface(event, ctx.schema_path)
            h, cpp = emit_event_system(event)
            out[event_system_path(event, "h")] = h
            out[event_system_path(event, "cpp")] = cpp
        if ctx.events:
            h, cpp = emit_feature(ctx)
            out[context_path(ctx, ctx.feature, "h")] = h
            out[context_path(ctx, ctx.feature, "cpp")] = cpp
    h, cpp, ext_h, ext_cpp = emit_contexts(meta, contexts)
    out[FWD_HEADER] = emit_contexts_fwd(meta, contexts)
    out[f"{OUT_DIR}/Contexts.h"] = h
    out[f"{OUT_DIR}/Contexts.cpp"] = cpp
    out[f"{OUT_DIR}/ContextsExtensions.h"] = ext_h
    out[f"{OUT_DIR}/ContextsExtensions.cpp"] = ext_cpp
    return out


def write_tree(files, base):
    for rel, text in sorted(files.items()):
        assert rel.startswith(OUT_DIR + "/")
        path = os.path.join(base, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def list_tree(base):
    found = set()
    top = os.path.join(base, OUT_DIR)
    for folder, _, names in os.walk(top):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), base).replace(os.sep, "/"))
    return found


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the per-context ECS code from tools/ecsgen/schema.")
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    parser.add_argument("--root", default=os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")),
                        help="repository root (default: two folders above this script)")
    args = parser.parse_args(argv)
    try:
        files = generate(args.root)
    except SchemaError as error:
        print(f"ecsgen: schema error: {error}", file=sys.stderr)
        return 2
    if not args.check:
        # Stale files of components that left the schema must go too.
        shutil.rmtree(os.path.join(args.root, OUT_DIR), ignore_errors=True)
        write_tree(files, args.root)
        print(f"ecsgen: wrote {len(files)} files under {OUT_DIR}/")
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        write_tree(files, tmp)
        expected = list_tree(tmp)
        committed = list_tree(args.root)
        problems = [f"missing: {p}" for p in sorted(expected - committed)]
        problems += [f"not generated (remove it): {p}" for p in sorted(committed - expected)]
        problems += [f"differs: {p}" for p in sorted(expected & committed)
                     if not filecmp.cmp(os.path.join(tmp, p), os.path.join(args.root, p), shallow=False)]
    if problems:
        print(f"ecsgen: {OUT_DIR}/ is not what the schema gives; run python3 {TOOL}", file=sys.stderr)
        for problem in problems:
            print(f"  {problem}", file=sys.stderr)
        return 1
    print(f"ecsgen: {OUT_DIR}/ is current ({len(files)} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
