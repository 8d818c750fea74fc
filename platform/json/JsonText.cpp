#include "platform/json/JsonText.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/JsonException.h"

namespace tindrel::json {

namespace {

// The parser's message quotes the token it stopped at, which may be a piece of
// a token or password from the text; keep the position and the reason only.
std::string Describe(const std::exception& error) {
    std::string message = error.what();
    if (auto start = message.find("] "); message.rfind("[json.exception.", 0) == 0 && start != std::string::npos) {
        message.erase(0, start + 2);
    }
    if (auto quoted = message.find("; last read: '"); quoted != std::string::npos) {
        auto expected = message.rfind("; expected ");
        if (expected != std::string::npos && expected > quoted) {
            message.erase(quoted, expected - quoted);
        } else {
            message.erase(quoted);
        }
    }
    return message;
}

// Builds the tree from the parser's events. Members and elements of the open
// objects and arrays wait on two stacks, and each object or array is made in
// one piece when it closes, at its final size: the tree's member list would
// otherwise copy (not move: its keys are const) every member, nested trees
// included, each time it grows. The tree library's own builder also finds each
// new member by a linear search of the members so far, which makes a wide
// object quadratic to read; here an object past a few members gets a hash
// index of its keys while it is open. A repeated key keeps its first place and
// takes the last value, as the tree's own insertion does.
class TreeBuilder {
public:
    using string_t = Json::string_t;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using binary_t = Json::binary_t;

    Json& Root() { return _root; }
    const std::string& Problem() const { return _problem; }

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Put(Json(value)); }
    bool string(string_t& value) { return Put(Json(std::move(value))); }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Level& level = _open.back();
        const std::size_t count = _members.size() - level.Start;
        if (level.Index) {
            auto [found, added] = level.Index->try_emplace(name, _members.size());
            if (!added) {
                _target = found->second;
                return true;
            }
        } else {
            for (std::size_t i = level.Start; i < _members.size(); ++i) {
                if (_members[i].first == name) {
                    _target = i;
                    return true;
                }
            }
            if (count + 1 >= IndexedFrom) {
                level.Index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
                level.Index->reserve(count * 2 + 2);
                for (std::size_t i = level.Start; i < _members.size(); ++i) level.Index->emplace(_members[i].first, i);
                level.Index->emplace(name, _members.size());
            }
        }
        _target = _members.size();
        _members.emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        _problem = "Invalid JSON: " + Describe(error);
        return false;
    }

private:
    // Objects with fewer members are searched in place: cheaper than hashing.
    static constexpr std::size_t IndexedFrom = 16;

    struct Level {
        bool IsObject;
        std::size_t Start;   // its first member or element on the stack
        std::size_t Target;  // in the parent object: the member this one is the value of
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> Index;
    };

    // Where a value goes: the root, the open array, or the member whose key came last.
    bool Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsObject) {
            _members[_target].second = std::move(value);
        } else {
            _elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_open.size() == MaxDepth) {
            _problem = "JSON nested deeper than " + std::to_string(MaxDepth) + " levels";
            return false;
        }
        _open.push_back(Level{isObject, isObject ? _members.size() : _elements.size(), _target, nullptr});
        return true;
    }

    bool Close() {
        Level& level = _open.back();
        Json node;
        if (level.IsObject) {
            node = Json::object();
            auto& members = node.get_ref<Json::object_t&>();
            members.reserve(_members.size() - level.Start);
            // Appended without the map's own search: the keys are known unique.
            for (std::size_t i = level.Start; i < _members.size(); ++i) {
                members.emplace_back(std::move(_members[i].first), std::move(_members[i].second));
            }
            _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(level.Start), _members.end());
        } else {
            node = Json::array();
            auto& elements = node.get_ref<Json::array_t&>();
            elements.reserve(_elements.size() - level.Start);
            for (std::size_t i = level.Start; i < _elements.size(); ++i) elements.push_back(std::move(_elements[i]));
            _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(level.Start), _elements.end());
        }
        _target = level.Target;
        _open.pop_back();
        return Put(std::move(node));
    }

    Json _root;
    std::vector<Level> _open;
    std::vector<std::pair<std::string, Json>> _members;
    std::vector<Json> _elements;
    std::size_t _target = 0;
    std::string _problem;
};

}  // namespace

Json Parse(std::string_view text) {
    if (text.size() > MaxTextBytes) {
        throw JsonException("", "JSON text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                                    std::to_string(MaxTextBytes) + " bytes");
    }
    TreeBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) throw JsonException("", builder.Problem());
    return std::move(builder.Root());
}

std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tindrel::json
