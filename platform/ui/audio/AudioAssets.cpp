/*
 * Turns one JSON document into checked lists of mixer groups and clip descriptions, then hands
 * them to the mixer and the clip library. ReadFile parses the file and goes on to Read, which
 * fills both lists through one shared reader. Nothing reaches the mixer or the library until
 * ApplyTo, which relies on the group order that reading enforced.
 */
#include "platform/ui/audio/AudioAssets.h"

#include <set>
#include <utility>

#include "platform/ui/assets/AssetName.h"
#include "platform/ui/assets/AssetReader.h"
#include "platform/ui/audio/AudioMixer.h"

namespace tindrel::ui {

namespace {

constexpr float LowestFrequency = 20.0f;
constexpr float HighestFrequency = 20000.0f;

std::vector<AudioAssets::Group> ReadGroups(AssetReader& reader, const json::Json& document) {
    std::vector<AudioAssets::Group> groups;
    // Starts with Master, so a group may name it as parent without an entry for it, and an entry
    // called Master is refused as a duplicate.
    std::set<std::string, std::less<>> known{std::string(AudioMixer::MasterGroup)};
    const json::Json& list = reader.Array(document, "groups");
    auto scope = reader.Context().EnterMember("groups");
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto element = reader.Context().EnterElement(i);
        const json::Json& entry = list[i];
        reader.ExpectObject(entry, {"name", "exposed", "parent"});
        AudioAssets::Group group{reader.String(entry, "name"), reader.String(entry, "exposed"),
                                 reader.String(entry, "parent", std::string(AudioMixer::MasterGroup))};
        if (!IsValidAssetName(group.Name)) reader.Fail("not a valid group name");
        if (known.contains(group.Name)) reader.Fail("the group '" + group.Name + "' is listed twice");
        // Checked before the group's own name goes in, so a group cannot be its own parent. Each
        // parent comes earlier in the list, which rules out cycles.
        if (!known.contains(group.Parent)) reader.Fail("the parent '" + group.Parent + "' is not listed before it");
        known.insert(group.Name);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<ClipDescription> ReadClips(AssetReader& reader, const json::Json& document) {
    std::vector<ClipDescription> clips;
    const json::Json& table = reader.Object(document, "clips");
    auto scope = reader.Context().EnterMember("clips");
    for (const auto& [name, entry] : table.items()) {
        auto member = reader.Context().EnterMember(name);
        if (!IsValidAssetName(name)) reader.Fail("not a valid clip name");
        reader.ExpectObject(entry, {"length", "frequency"});
        ClipDescription clip{name, reader.Float(entry, "length", ClipDescription{}.Length),
                             reader.Float(entry, "frequency", 0.0f)};
        // Written as a negated range so that NaN, which fails both comparisons, is refused too; 10
        // seconds passes, 0 does not.
        if (!(clip.Length > 0.0f && clip.Length <= AudioAssets::MaximumClipSeconds)) {
            reader.Fail("a clip lasts more than 0 and at most " +
                        std::to_string(static_cast<int>(AudioAssets::MaximumClipSeconds)) + " seconds");
        }
        // 0 skips the range check, since it asks for a pitch from the name; 440 passes and 15
        // fails.
        if (clip.Frequency != 0.0f && !(clip.Frequency >= LowestFrequency && clip.Frequency <= HighestFrequency))
            reader.Fail("a pitch is 0 (from the name) or 20 to 20000 hertz");
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

AudioAssets AudioAssets::Read(const json::Json& document, const std::string& file) {
    AssetReader reader(file);
    reader.ExpectObject(document, {"groups", "clips"});
    AudioAssets assets;
    assets.Groups = ReadGroups(reader, document);
    assets.Clips = ReadClips(reader, document);
    return assets;
}

AudioAssets AudioAssets::ReadFile(const std::filesystem::path& path, const std::string& label) {
    return Read(AssetReader::ParseFile(path, label, MaxFileBytes), label);
}

void AudioAssets::ApplyTo(AudioMixer& mixer, AudioClipLibrary& clips) const {
    // In list order, since AddGroup throws when the parent is not in the mixer yet. It also throws
    // for a name already taken, so these groups can be added to a mixer only once.
    for (const auto& group : Groups) mixer.AddGroup(group.Name, group.Exposed, group.Parent);
    clips.Load(Clips);
}

}  // namespace tindrel::ui
