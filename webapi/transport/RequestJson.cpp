#include "webapi/transport/RequestJson.h"

namespace tindrel {

std::string ReplaceToken(const std::string& text, const std::string& token) {
    json::Json tree = json::Parse(text);
    if (!tree.is_object() || !tree.contains("Token")) return text;
    // Assigning an existing member keeps its place, so "Token" stays first.
    tree["Token"] = token;
    return json::Dump(tree);
}

}  // namespace tindrel
