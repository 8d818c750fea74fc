#include "app/AppOptions.h"

#include <charconv>

#include "platform/core/Exceptions.h"

namespace tindrel::app {

namespace {

int64_t ParseFrameLimit(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value <= 0) {
        throw core::ArgumentException("[tindrel] --frames takes a positive whole number, not '" + text + "'");
    }
    return value;
}

}  // namespace

AppOptions ParseAppArguments(const std::vector<std::string>& arguments, std::filesystem::path defaultContent) {
    AppOptions options;
    options.Content = std::move(defaultContent);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw core::ArgumentException("[tindrel] " + argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--backend") {
            options.Backend = value();
        } else if (argument == "--data") {
            options.DataFolder = value();
        } else if (argument == "--content") {
            options.Content = value();
        } else if (argument == "--frames") {
            options.FrameLimit = ParseFrameLimit(value());
        } else if (argument == "--accept-privacy-policy") {
            options.AcceptPrivacyPolicy = true;
        } else if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else {
            throw core::ArgumentException("[tindrel] Unknown argument '" + argument + "'");
        }
    }
    return options;
}

}  // namespace tindrel::app
