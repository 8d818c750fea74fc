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

// Builds the tree from the parser's events. The tree library's own builder
// finds each new member by a linear search of the members so far, which makes
// a wide object quadratic to read; here an object past a few members gets a
// hash index of its keys while it is open. A repeated key keeps its first
// place and takes the last value, as the tree's own insertion does.
class TreeBuilder {
public:
    using string_t = Json::string_t;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using binary_t = Json::binary_t;

    Json& Root() { return _root; }
    const std::string& Problem() const { return _problem; }

    bool null() { return Put(Json(nullptr)) != nullptr; }
    bool boolean(bool value) { return Put(Json(value)) != nullptr; }
    bool number_integer(number_integer_t value) { return Put(Json(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Put(Json(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Put(Json(value)) != nullptr; }
    bool string(string_t& value) { return Put(Json(std::move(value))) != nullptr; }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Level& level = _open.back();
        auto& members = level.Node->get_ref<Json::object_t&>();
        if (level.Index) {
            auto [found, added] = level.Index->try_emplace(name, members.size());
            if (!added) {
                _member = &(members.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
                return true;
            }
        } else {
            for (auto& member : members) {
                if (member.first == name) {
                    _member = &member.second;
                    return true;
                }
            }
            if (members.size() + 1 >= IndexedFrom) {
                level.Index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
                level.Index->reserve(members.size() * 2 + 2);
                std::size_t position = 0;
                for (const auto& member : members) level.Index->emplace(member.first, position++);
                level.Index->emplace(name, members.size());
            }
        }
        // Appended without the map's own search: the key is known to be new.
        members.emplace_back(std::move(name), nullptr);
        _member = &members.back().second;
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
        Json* Node;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> Index;
    };

    // Where the value goes: the root, the end of the open array, or the
    // member whose key came last.
    Json* Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& container = *_open.back().Node;
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *_member = std::move(value);
        return _member;
    }

    bool Open(Json empty) {
        if (_open.size() == MaxDepth) {
            _problem = "JSON nested deeper than " + std::to_string(MaxDepth) + " levels";
            return false;
        }
        // The parent cannot move while this is open: nothing is added to it
        // until this closes.
        _open.push_back(Level{Put(std::move(empty)), nullptr});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Level> _open;
    Json* _member = nullptr;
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
