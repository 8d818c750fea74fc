/*
 * Builds the server's settings from the config file, the environment and the command line, and
 * throws std::invalid_argument for what can't be used. ParseBackendArguments walks the arguments
 * three times: for help, for config files, then for every option, so that later passes override
 * earlier ones. The key is handled apart: the file and the command line each fill a KeySource, and
 * just the winning one is resolved once the other settings have been checked. The environment
 * comes in as a function, so a caller can supply its own variables.
 */
#include "local-backend/server/BackendConfig.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "local-backend/server/BackendServer.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

constexpr std::size_t MaxConfigFileBytes = 1024 * 1024;

// The whole text must be a number that fits T: "" and "8080x" are refused, and so is a value that
// overflows. A port of 70000 fits an int and passes here; the range check in ParseBackendArguments
// refuses it.
template <class T>
T Number(const std::string& text, const std::string& option) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " takes a number, not \"" + text + "\"");
    }
    return value;
}

// At most `limit` + 1 bytes, so that a larger file is told from one of the limit.
std::optional<std::string> ReadBounded(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // With a limit of 4096 the buffer holds 4097 bytes: a file of 4096 comes back with size 4096,
    // a larger one with 4097, which the caller sees as over the limit without reading the rest.
    std::string text(limit + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the fail and end-of-file bits, which is the normal case
    // here; only a real read error sets the bad bit.
    if (file.bad()) return std::nullopt;
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

std::string ReadKeyFile(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadBounded(path, MaxKeyFileBytes);
    if (!text) throw std::invalid_argument("Can't read the key file " + path.string());
    // Measured before the line breaks are trimmed, so a 4096-byte key followed by a newline is
    // refused.
    if (text->size() > MaxKeyFileBytes) {
        throw std::invalid_argument("The key file " + path.string() + " is larger than " +
                                    std::to_string(MaxKeyFileBytes) + " bytes");
    }
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    // Tested after trimming, so a file holding nothing but line breaks counts as empty.
    if (text->empty()) throw std::invalid_argument("The key file " + path.string() + " is empty");
    return *text;
}

// Where one source gives the key: as text or as a file; a source gives one or neither.
struct KeySource {
    std::optional<std::string> Key;
    std::optional<std::filesystem::path> File;

    // Asks whether a key was given, not whether it is usable: an empty one still counts, so
    // Resolve reports it and no lower source quietly takes over.
    bool Given() const { return Key || File; }
    // Call only when Given() is true, since without a File the Key is dereferenced. The two names
    // serve the error messages alone.
    std::string Resolve(const std::string& keyName, const std::string& fileName) const {
        if (Key && File) throw std::invalid_argument("Give " + keyName + " or " + fileName + ", not both");
        if (File) return ReadKeyFile(*File);
        if (Key->empty()) throw std::invalid_argument("The application key (" + keyName + ") is empty");
        return *Key;
    }
};

// Writes plain settings straight into `config` but returns the key source, because the command
// line or the environment may still outrank it.
KeySource ReadConfigFile(const std::filesystem::path& path, BackendConfig& config) {
    std::optional<std::string> text = ReadBounded(path, MaxConfigFileBytes);
    if (!text) throw std::invalid_argument("Can't read the config file " + path.string());
    if (text->size() > MaxConfigFileBytes) throw std::invalid_argument("The config file " + path.string() + " is too large");
    KeySource key;
    try {
        json::Json document = json::Parse(*text);
        if (!document.is_object()) throw std::invalid_argument("not an object");
        // An absent member keeps the value already in `config`, so defaults survive; a member of
        // the wrong type throws and ends up in the catch below.
        config.Host = document.value("host", config.Host);
        config.Port = document.value("port", config.Port);
        config.Database = document.value("db", config.Database.string());
        config.AppId = document.value("appId", config.AppId);
        if (document.contains("key")) key.Key = document["key"].get<std::string>();
        // Only the path is noted. The file is opened when this source wins, so an unreadable one
        // does no harm while a higher source gives the key.
        if (document.contains("keyFile")) key.File = document["keyFile"].get<std::string>();
        config.Content = document.value("content", config.Content.string());
    } catch (const std::exception& error) {
        throw std::invalid_argument("The config file " + path.string() + " is not readable: " + error.what());
    }
    return key;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    // Copied, because a later change to the environment may invalidate getenv's pointer. A
    // variable set to nothing gives an empty string, which differs from an unset one.
    return std::string(value);
}

BackendConfig ParseBackendArguments(const std::vector<std::string>& arguments, const Environment& environment) {
    BackendConfig config;
    // Looked for in all positions before anything else is read, so help works even beside a bad
    // option or an unreadable config file.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            config.Help = true;
            return config;
        }
    }
    KeySource fromConfig;
    // Config files are read before the other options are applied, so the command line wins
    // wherever --config stands. Of several files, a later one overrides the members it names, and
    // its key source replaces the earlier one whole.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--config") fromConfig = ReadConfigFile(arguments[i + 1], config);
    }
    KeySource fromCommandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Each option takes the next argument as its value, so a trailing one such as a final
        // --port is reported here, before its name is even checked.
        if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
        const std::string& value = arguments[++i];
        if (option == "--config") {
            // Already read in the earlier pass; here the pair is just stepped over.
            continue;
        } else if (option == "--host") {
            config.Host = value;
        } else if (option == "--port") {
            config.Port = Number<int>(value, option);
        } else if (option == "--db") {
            config.Database = value;
        } else if (option == "--app-id") {
            config.AppId = Number<std::int32_t>(value, option);
        } else if (option == "--app-key") {
            fromCommandLine.Key = value;
        } else if (option == "--app-key-file") {
            fromCommandLine.File = value;
        } else if (option == "--content") {
            config.Content = value;
        } else {
            throw std::invalid_argument("Unknown option " + option);
        }
    }
    // Checked after all sources are merged, so a host or port from the config file meets the same
    // rules.
    if (!IsLoopbackHost(config.Host)) throw std::invalid_argument("Only a loopback host is served, not " + config.Host);
    if (config.Port < 0 || config.Port > 65535) throw std::invalid_argument("The port is out of range");
    if (config.Database.empty()) throw std::invalid_argument("No database file given (--db)");
    std::optional<std::string> fromEnvironment = environment(BackendKeyVariable);
    if (fromCommandLine.Given()) {
        config.Key = fromCommandLine.Resolve("--app-key", "--app-key-file");
    } else if (fromEnvironment) {
        // A variable that is set but empty is an error and doesn't fall through to the config
        // file's key.
        if (fromEnvironment->empty()) throw std::invalid_argument(std::string(BackendKeyVariable) + " is empty");
        config.Key = *fromEnvironment;
    } else if (fromConfig.Given()) {
        config.Key = fromConfig.Resolve("\"key\"", "\"keyFile\"");
    } else {
        throw std::invalid_argument(std::string("No application key given (--app-key-file, ") + BackendKeyVariable +
                                    " or the config file)");
    }
    // Unset is no error: the field stays empty. A value of 4096 bytes is taken and one of 4097
    // refused; the log intake's token below follows the same rule.
    if (std::optional<std::string> secret = environment(SurveySecretVariable)) {
        if (secret->size() > MaxKeyFileBytes) {
            throw std::invalid_argument(std::string(SurveySecretVariable) + " is longer than " +
                                        std::to_string(MaxKeyFileBytes) + " bytes");
        }
        config.SurveySecret = *secret;
    }
    if (std::optional<std::string> token = environment(LogIntakeTokenVariable)) {
        if (token->size() > MaxKeyFileBytes) {
            throw std::invalid_argument(std::string(LogIntakeTokenVariable) + " is longer than " +
                                        std::to_string(MaxKeyFileBytes) + " bytes");
        }
        config.LogIntakeToken = *token;
    }
    return config;
}

}  // namespace tindrel::localbackend
