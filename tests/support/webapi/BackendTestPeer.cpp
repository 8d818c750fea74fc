/*
 * Plays the backend by giving each known path word a route on the loopback server that leads to
 * Answer. There a scripted reply comes first; otherwise method, key, application id, JSON and
 * token are checked in that order, and the first failure decides the status. A request that passes
 * gets its fixture file. Scripts may be changed while the server's threads are answering, so they
 * are behind a mutex.
 */
#include "tests/support/webapi/BackendTestPeer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tindrel::testing {

namespace {

// Protocol errors travel in the body under HTTP 200; Status(5) gives {"Status":5}.
LoopbackReply Status(int code, int http = 200) {
    return LoopbackReply(http, "{\"Status\":" + std::to_string(code) + "}");
}

}  // namespace

const std::map<std::string, std::string>& BackendTestPeer::Paths() {
    static const std::map<std::string, std::string> paths = {
        {"auth", "GET"}, {"registeratsite", "GET"}, {"tasklist", "GET"}, {"completetask", "GET"},
        {"tasks", "GET"}, {"validation", "GET"}, {"failedrequest", "GET"}, {"failnext", "GET"},
        {"exchange", "GET"}, {"exchangecomplete", "GET"}, {"spin", "GET"}, {"profile", "GET"},
        {"achievementcomplete", "GET"}, {"spinrewards", "GET"}, {"achievements", "GET"}, {"hardtovaltor", "GET"},
        {"userachievements", "GET"}, {"time", "GET"}, {"mergeclientversion", "GET"}, {"nicknamechange", "GET"},
        {"sharescore", "GET"}, {"leaderboard", "GET"}, {"hardleaderboard", "GET"}, {"sitetogamedeposit", "GET"},
        {"appsettings", "GET"}, {"saveprogress", "PUT"}, {"savetutorialprogress", "PUT"},
        {"retrieveprogress", "GET"}, {"getadventuremapstats", "GET"}, {"adventuremaplevelup", "GET"},
        {"availablestatuses", "GET"}, {"previoustournamentstats", "GET"}, {"refuseoffer", "GET"},
        {"getoffersandbonuses", "GET"}, {"keepalive", "GET"}, {"unlink", "GET"}, {"getcards", "GET"},
        {"upgradecard", "GET"}, {"getusuallootboxtime", "GET"}, {"getlootboxesinfo", "GET"}, {"openlootbox", "GET"},
        {"getsitebalance", "GET"}, {"applicationinitialization", "GET"}, {"getjackpotpool", "GET"},
        {"getjackpotwinnersinfo", "GET"}, {"getreferrallist", "GET"}, {"buyproduct", "GET"},
        {"getnicknamechangeprice", "GET"}, {"setreferrer", "GET"},
    };
    return paths;
}

const std::set<std::string>& BackendTestPeer::TokenPaths() {
    static const std::set<std::string> paths = {
        "auth", "registeratsite", "completetask", "tasks", "validation", "exchange", "exchangecomplete", "spin",
        "achievementcomplete", "spinrewards", "hardtovaltor", "userachievements", "nicknamechange", "sharescore",
        "leaderboard", "hardleaderboard", "sitetogamedeposit", "saveprogress", "savetutorialprogress",
        "retrieveprogress", "getadventuremapstats", "adventuremaplevelup", "availablestatuses",
        "previoustournamentstats", "refuseoffer", "getoffersandbonuses", "unlink", "getcards", "upgradecard",
        "getusuallootboxtime", "getlootboxesinfo", "openlootbox", "getsitebalance", "applicationinitialization",
        "getjackpotpool", "getjackpotwinnersinfo", "getreferrallist", "buyproduct", "getnicknamechangeprice",
        "setreferrer"};
    return paths;
}

BackendTestPeer::BackendTestPeer(std::filesystem::path fixtures) : _fixtures(std::move(fixtures)) {
    for (const auto& [path, method] : Paths()) {
        std::string word = path;
        // Routed for any method, so a wrong one reaches Answer and gets 405 rather than the
        // server's 404.
        _server.Route("*", "/api/" + word,
                      [this, word](const LoopbackRequest& request) { return Answer(word, request); });
    }
}

void BackendTestPeer::Script(const std::string& path, LoopbackReply reply) {
    std::lock_guard lock(_mutex);
    // Replaces an earlier script for the word. A word outside Paths has no route, so its script is
    // never used.
    _scripted[path] = std::move(reply);
}

LoopbackReply BackendTestPeer::Answer(const std::string& path, const LoopbackRequest& request) {
    {
        std::lock_guard lock(_mutex);
        // Returns a copy, so the lock is gone before the server waits out a scripted delay.
        if (auto it = _scripted.find(path); it != _scripted.end()) return it->second;
    }
    // The lookup cannot throw, because the routes pass only words taken from Paths.
    if (request.Method != Paths().at(path)) return LoopbackReply(405, "method not allowed", "text/plain");
    bool bare = path == "time" || path == "keepalive";
    if (!bare) {
        // The value compared is already decoded. The key contains an ampersand, so a client that
        // fails to escape it sends a shortened value and gets Status 5.
        if (request.QueryValue("key") != Key) return Status(5);
        if (request.QueryValue("appId") != std::to_string(AppId)) return Status(29);
        // PUT carries its JSON in the body, the others in the json query parameter. If that is
        // absent the text is empty, fails to parse and ends in Status 8.
        std::string text = request.Method == "PUT" ? request.Body : request.QueryValue("json");
        // The false turns parse exceptions into a discarded value. Valid JSON that is not an
        // object, such as [1], is refused as well.
        auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        if (document.is_discarded() || !document.is_object()) return Status(8);
        if (TokenPaths().count(path) != 0) {
            auto token = document.find("Token");
            // The type is tested before get, which would throw on a token sent as a number.
            if (token == document.end() || !token->is_string() || token->get<std::string>() != IssuedToken) {
                return Status(14);
            }
        }
    }
    std::ifstream file(_fixtures / "replies" / (path + ".json"), std::ios::binary);
    if (!file) return Status(0);
    std::ostringstream text;
    text << file.rdbuf();
    return LoopbackReply(200, text.str());
}

}  // namespace tindrel::testing
