#pragma once

#include <filesystem>

namespace tindrel::core {

// The user's home folder: $HOME when absolute, else the password database; empty when neither.
std::filesystem::path HomeDirectory();

// Where the game keeps its files: "$XDG_DATA_HOME/tindrel" when that variable is an
// absolute path (the base-directory rules ignore relative values), else
// "~/.local/share/tindrel"; empty when there is no home folder.
std::filesystem::path UserDataDirectory();

}  // namespace tindrel::core
