#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/Json.h"

namespace tindrel::json {

class JsonException;

// Where the reader stands in the document (for error messages) and the
// options of the member being read. Codecs receive it and report their
// failures through it, so every error names the member path.
class ReadContext {
public:
    // Keeps a member or element on the path while it lives.
    class [[nodiscard]] Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ReadContext;
        Scope(ReadContext& context, FieldOptions previous) : _context(context), _previous(previous) {}

        ReadContext& _context;
        FieldOptions _previous;
    };

    Scope EnterMember(std::string_view name, FieldOptions options = FieldOptions::None);
    // List elements keep the options of their list's member.
    Scope EnterElement(std::size_t index);

    FieldOptions Options() const { return _options; }
    bool AcceptsText() const { return HasOption(_options, FieldOptions::AcceptText); }

    // "Units[2].Level"; empty at the document itself.
    std::string Path() const;

    JsonException Error(std::string problem) const;
    [[noreturn]] void Fail(std::string problem) const;
    // Fail, with the exception being handled nested inside; for catch blocks.
    [[noreturn]] void FailNested(std::string problem) const;
    // "expected an integer, found a string"
    [[noreturn]] void FailKind(std::string_view expected, const Json& found) const;

private:
    struct Segment {
        std::string_view Name;
        std::size_t Index = 0;
        bool IsIndex = false;
    };

    std::vector<Segment> _segments;
    FieldOptions _options = FieldOptions::None;
};

// "an integer", "a string", ... for messages.
std::string_view KindName(const Json& node);

}  // namespace tindrel::json
