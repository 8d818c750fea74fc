/*
 * Makes a short readable name out of a type_index in three steps: the mangled name is demangled,
 * the long spelling of std::string is shortened, and the qualifiers are cut. The shortening must
 * come before the cut, which would break up the text it searches for.
 */
#include "platform/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace tindrel::di {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler returns malloc'ed memory, hence std::free as the deleter. If it fails, the
    // mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Drops every qualifier in front of a name ("a::b::C<x::D>" -> "C<D>"), also
// those of function-local classes ("f()::Local" -> "Local").
std::string DropQualifiers(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    size_t componentStart = 0;
    std::vector<size_t> outerStarts;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // In "a::C<x::D>" the first cut goes back to 0, the one inside the brackets only to
            // just after "C<".
            out.resize(componentStart);
            ++i;
            continue;
        }
        out.push_back(c);
        if (c == '<' || c == '(') {
            outerStarts.push_back(componentStart);
            componentStart = out.size();
        } else if ((c == '>' || c == ')') && !outerStarts.empty()) {
            // The outer name's start comes back, so in "f()::Local" the next "::" removes "f()" as
            // a whole.
            componentStart = outerStarts.back();
            outerStarts.pop_back();
        } else if (c == ',' || c == ' ') {
            componentStart = out.size();
        }
    }
    return out;
}

}  // namespace

std::string TypeName(std::type_index type) {
    std::string name = Demangle(type.name());
    // The one library type that shows up in argument messages, under its usual name.
    static const std::string longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (size_t at = name.find(longString); at != std::string::npos; at = name.find(longString, at)) {
        name.replace(at, longString.size(), "string");
    }
    return DropQualifiers(name);
}

}  // namespace tindrel::di
