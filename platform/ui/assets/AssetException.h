#pragma once

#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel::ui {

// A UI asset that cannot be used: the message names the file and the member
// path at fault ("content/screens/Shop.json: root.children[1].widgets[0].sprite: ...").
class AssetException : public core::FormatException {
public:
    AssetException(std::string file, std::string path, std::string problem);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _path;
    std::string _problem;
};

}  // namespace tindrel::ui
