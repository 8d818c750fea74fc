/*
 * Turns the command line into an AppOptions in one left-to-right pass, then checks the
 * combinations that depend on the whole line. Values that need more than storing go through
 * ParseFrameLimit and ParseBackend, which throw the same core::ArgumentException as the pass
 * itself, so a caller gets either complete options or one message quoting what was refused.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace tindrel::app {

namespace {

// from_chars skips no spaces and takes no plus sign, and it reports a number too large for
// int64_t. The end check refuses leftovers: "60x" parses as 60 but stops at the x.
int64_t ParseFrameLimit(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value <= 0) {
        throw core::ArgumentException("[tindrel] --frames takes a positive whole number, not '" + text + "'");
    }
    return value;
}

// The requests' paths are appended to the address as they stand, so it must end in "/";
// a query or fragment would swallow them.
std::string ParseBackend(std::string address) {
    // Always throws, so the code after a call runs only for an address that passed. It runs before
    // the slash is added, and so quotes the address as typed.
    const auto refuse = [&](const std::string& why) {
        throw core::ArgumentException("[tindrel] --backend takes an http:// or https:// address (" + why + "), not '" +
                                      address + "'");
    };
    // A view into address: appending the slash may move the text, so rest must not be read after
    // that.
    std::string_view rest = address;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        refuse("no scheme");
    }
    if (rest.empty() || rest.front() == '/') refuse("no host");
    if (rest.find_first_of("?# ") != std::string_view::npos) refuse("a query, fragment or space");
    if (!address.ends_with('/')) address += '/';
    return address;
}

}  // namespace

AppOptions ParseAppArguments(const std::vector<std::string>& arguments, std::filesystem::path defaultContent) {
    AppOptions options;
    options.Content = std::move(defaultContent);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Stays on the option's name while value() moves i on, so messages name the option and not
        // its value.
        const std::string& argument = arguments[i];
        // Takes the next argument whatever it looks like, and advances i so that the loop does not
        // read it as an option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw core::ArgumentException("[tindrel] " + argument + " needs a value");
            return arguments[++i];
        };
        // An empty path means "none" in AppOptions, so an empty name would silently switch the
        // feature off.
        auto file = [&]() -> std::filesystem::path {
            const std::string& text = value();
            if (text.empty()) throw core::ArgumentException("[tindrel] " + argument + " needs a file name");
            return text;
        };
        if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--backend") {
            options.Backend = ParseBackend(value());
        } else if (argument == "--data") {
            options.DataFolder = value();
        } else if (argument == "--content") {
            options.Content = value();
        } else if (argument == "--frames") {
            options.FrameLimit = ParseFrameLimit(value());
        } else if (argument == "--accept-privacy-policy") {
            options.AcceptPrivacyPolicy = true;
        } else if (argument == "--screenshot") {
            options.Screenshot = file();
        } else if (argument == "--input") {
            options.Input = file();
        } else if (argument == "--summary") {
            options.Summary = file();
        } else if (argument == "--skip-tutorial") {
            options.SkipTutorial = true;
        } else if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else {
            throw core::ArgumentException("[tindrel] Unknown argument '" + argument + "'");
        }
    }
    // Checked after the loop because the options may come in any order.
    if (options.SkipTutorial && !options.Headless) {
        throw core::ArgumentException("[tindrel] --skip-tutorial goes only with --headless");
    }
    if (!options.Screenshot.empty()) {
        if (options.Headless) throw core::ArgumentException("[tindrel] --screenshot draws, so it cannot go with --headless");
        if (!options.FrameLimit) throw core::ArgumentException("[tindrel] --screenshot needs --frames N: the frame it draws");
    }
    return options;
}

}  // namespace tindrel::app
