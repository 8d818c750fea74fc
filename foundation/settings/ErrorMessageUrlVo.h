#pragma once

#include <string>
#include <utility>

namespace tindrel {

// A link shown with an error message.
struct ErrorMessageUrlVo {
    std::string UrlLink;
    std::string UrlSignature;
    std::string UrlText;

    ErrorMessageUrlVo(std::string urlLink, std::string urlSignature, std::string urlText)
        : UrlLink(std::move(urlLink)), UrlSignature(std::move(urlSignature)), UrlText(std::move(urlText)) {}
};

}  // namespace tindrel
