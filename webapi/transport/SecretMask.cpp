#include "webapi/transport/SecretMask.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/PercentEncoding.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"

namespace tindrel {

namespace {

constexpr std::string_view SecretNames[] = {"token", "email", "passwordbase64", "deviceid"};

// Lower-cases ASCII letters only, so every character keeps its position.
std::string AsciiLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string JsonEscaped(std::string_view text) {
    std::string quoted = json::Dump(json::Json(std::string(text)));
    return quoted.substr(1, quoted.size() - 2);
}

std::string SlashEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '/') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace

bool IsSecretMemberName(std::string_view name) {
    std::string lowered = AsciiLower(name);
    return std::find(std::begin(SecretNames), std::end(SecretNames), lowered) != std::end(SecretNames);
}

void SecretMask::Add(std::string_view secret) {
    if (secret.empty()) return;
    std::string escaped = JsonEscaped(secret);
    std::vector<std::string> forms{std::string(secret), escaped, SlashEscaped(escaped), JsonEscaped(escaped)};
    for (std::size_t i = 0, written = forms.size(); i < written; ++i) forms.push_back(core::PercentEncode(forms[i]));
    forms.push_back(HtmlEscaped(secret));
    forms.push_back(HtmlEscaped(escaped));
    for (const std::string& form : forms) {
        std::string lowered = AsciiLower(form);
        if (std::find(_forms.begin(), _forms.end(), lowered) == _forms.end()) _forms.push_back(std::move(lowered));
    }
}

void SecretMask::AddRequestSecrets(std::string_view requestJson) {
    if (requestJson.empty()) return;
    json::Json tree;
    try {
        tree = json::Parse(requestJson);
    } catch (const std::exception&) {
        return;
    }
    if (!tree.is_object()) return;
    for (const auto& [name, value] : tree.items()) {
        if (value.is_string() && IsSecretMemberName(name)) Add(value.get_ref<const std::string&>());
    }
}

std::string SecretMask::Apply(std::string_view text) const {
    if (_forms.empty()) return std::string(text);
    std::string lowered = AsciiLower(text);
    std::vector<std::pair<std::size_t, std::size_t>> hits;
    for (const std::string& form : _forms) {
        for (std::size_t at = lowered.find(form); at != std::string::npos; at = lowered.find(form, at + form.size())) {
            hits.emplace_back(at, at + form.size());
        }
    }
    if (hits.empty()) return std::string(text);
    std::sort(hits.begin(), hits.end());
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t i = 0; i < hits.size();) {
        // Overlapping or touching hits are one masked stretch.
        std::size_t start = hits[i].first, end = hits[i].second;
        for (++i; i < hits.size() && hits[i].first <= end; ++i) end = std::max(end, hits[i].second);
        out.append(text.substr(done, start - done));
        out.append(SecretMaskText);
        done = end;
    }
    out.append(text.substr(done));
    return out;
}

SecretMask ClientSecrets::For(std::string_view requestJson) const {
    SecretMask mask;
    mask.Add(_key);
    if (_authorization != nullptr && _authorization->IsAuthorized()) mask.Add(_authorization->Token());
    mask.AddRequestSecrets(requestJson);
    return mask;
}

}  // namespace tindrel
