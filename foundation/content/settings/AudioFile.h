#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// A named sound; the clip is the name of the sound asset.
struct AudioFile {
    std::string Name;
    std::string Clip;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &AudioFile::Name), json::Field("Clip", &AudioFile::Clip));
    }
};

}  // namespace tindrel
