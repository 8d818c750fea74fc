#pragma once

#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel::json {

// A text that is not JSON, or a value of the wrong kind or range for the
// member it fills. The message starts with the member path ("Units[2].Level")
// so a bad save or reply can be traced to the field at fault.
class JsonException : public core::FormatException {
public:
    JsonException(std::string path, std::string problem);

    // Empty for the document itself.
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _path;
    std::string _problem;
};

}  // namespace tindrel::json
