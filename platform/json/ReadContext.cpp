/*
 * Tracks where a reader stands and turns that place into error messages. EnterMember and
 * EnterElement push a segment and return a Scope; its destructor pops the segment, so scopes must
 * end in the reverse order of their making. The Fail methods read the path while those scopes are
 * still alive.
 */
#include "platform/json/ReadContext.h"

#include <exception>

#include "platform/json/JsonException.h"

namespace tindrel::json {

ReadContext::Scope::~Scope() {
    _context._segments.pop_back();
    _context._options = _previous;
}

ReadContext::Scope ReadContext::EnterMember(std::string_view name, FieldOptions options) {
    // Saved before the overwrite, so leaving the member brings back the options of the one around
    // it.
    FieldOptions previous = _options;
    // The segment holds a view of the name, so the caller's text must outlive the scope.
    _segments.push_back(Segment{name, 0, false});
    _options = options;
    return Scope(*this, previous);
}

ReadContext::Scope ReadContext::EnterElement(std::size_t index) {
    _segments.push_back(Segment{{}, index, true});
    return Scope(*this, _options);
}

std::string ReadContext::Path() const {
    std::string path;
    // Member Units, element 2, member Level gives "Units[2].Level": a dot goes before a name
    // unless the path is still empty.
    for (const Segment& segment : _segments) {
        if (segment.IsIndex) {
            path += '[';
            path += std::to_string(segment.Index);
            path += ']';
        } else {
            if (!path.empty()) path += '.';
            path += segment.Name;
        }
    }
    return path;
}

JsonException ReadContext::Error(std::string problem) const {
    return JsonException(Path(), std::move(problem));
}

void ReadContext::Fail(std::string problem) const {
    throw Error(std::move(problem));
}

void ReadContext::FailNested(std::string problem) const {
    std::throw_with_nested(Error(std::move(problem)));
}

void ReadContext::FailKind(std::string_view expected, const Json& found) const {
    std::string problem = "expected ";
    problem += expected;
    problem += ", found ";
    problem += KindName(found);
    Fail(std::move(problem));
}

std::string_view KindName(const Json& node) {
    switch (node.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a floating-point number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::discarded: break;
    }
    return "a discarded value";
}

}  // namespace tindrel::json
