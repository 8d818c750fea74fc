/*
 * Looks up sound effects and soundtracks by exact name, with one shared search behind both. The
 * Find methods report a miss as null, and the Get methods build on them and turn that null into an
 * exception.
 */
#include "foundation/content/settings/SoundsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

namespace {

// Returns a pointer to the clip name inside the matching entry, not a copy; the first of two equal
// names wins.
const std::string* FindClip(const std::vector<AudioFile>& files, const std::string& name) {
    const AudioFile* file = FindFirst(files, [&](const AudioFile& f) { return f.Name == name; });
    return file == nullptr ? nullptr : &file->Clip;
}

}  // namespace

const std::string& SoundsDatabase::GetSFXClip(const std::string& name) const {
    const std::string* clip = FindSFXClip(name);
    // Throwing here keeps the null pointer from being dereferenced below.
    if (clip == nullptr) ThrowContentMiss("[SoundsDatabase]Clip with name: " + name + " not found");
    return *clip;
}

const std::string& SoundsDatabase::GetSoundtracksClip(const std::string& name) const {
    const std::string* clip = FindSoundtracksClip(name);
    if (clip == nullptr) ThrowContentMiss("[SoundsDatabase]Soundtrack with name: " + name + " not found");
    return *clip;
}

const std::string* SoundsDatabase::FindSFXClip(const std::string& name) const { return FindClip(_sfx, name); }

const std::string* SoundsDatabase::FindSoundtracksClip(const std::string& name) const {
    return FindClip(_soundtracks, name);
}

std::shared_ptr<SoundsDatabase> SoundsDatabase::ReadJson(std::string_view text) {
    return ReadTable<SoundsDatabase>(text);
}

}  // namespace tindrel
