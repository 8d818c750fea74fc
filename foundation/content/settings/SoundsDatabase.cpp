#include "foundation/content/settings/SoundsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const std::string& SoundsDatabase::GetSFXClip(const std::string& name) const {
    const AudioFile* file = FindFirst(_sfx, [&](const AudioFile& f) { return f.Name == name; });
    if (file == nullptr) ThrowContentMiss("[SoundsDatabase]Clip with name: " + name + " not found");
    return file->Clip;
}

const std::string& SoundsDatabase::GetSoundtracksClip(const std::string& name) const {
    const AudioFile* file = FindFirst(_soundtracks, [&](const AudioFile& f) { return f.Name == name; });
    if (file == nullptr) ThrowContentMiss("[SoundsDatabase]Soundtrack with name: " + name + " not found");
    return file->Clip;
}

std::shared_ptr<SoundsDatabase> SoundsDatabase::ReadJson(std::string_view text) {
    return ReadTable<SoundsDatabase>(text);
}

}  // namespace tindrel
