/*
 * Turns sound names into clips and plays them on pooled sources. Each play takes a source, sets it
 * up and adds an entry to the playing list; when the entry ends, its callback removes it from the
 * list and frees the source. One-shots get their end scheduled at once, while loops run until a
 * stop call. Stops find their entry by clip address, so a name has to resolve to the same clip
 * object each time.
 */
#include "ui/framework/services/sound/SoundsPoolsPoolManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/ui/audio/ToneSynth.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "SoundsPoolsPoolManager";
}  // namespace

SoundsPoolsPoolManager::SoundsPoolsPoolManager(std::shared_ptr<SoundsDatabase> database,
                                               std::shared_ptr<IMonoPool<ui::AudioSource>> pool,
                                               std::shared_ptr<ui::AudioClipLibrary> clips,
                                               std::shared_ptr<rx::Scheduler> scheduler,
                                               std::shared_ptr<core::IRandom> random)
    : _database(std::move(database)),
      _pool(std::move(pool)),
      _clips(std::move(clips)),
      _scheduler(std::move(scheduler)),
      _random(std::move(random)) {
    if (!_database) core::ThrowArgumentNullException("database");
    if (!_pool) core::ThrowArgumentNullException("pool");
    if (!_clips) core::ThrowArgumentNullException("clips");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    if (!_random) core::ThrowArgumentNullException("random");
}

void SoundsPoolsPoolManager::PlayRandomSound(const std::vector<std::string>& clips) {
    if (clips.empty()) return;
    // The list size is passed as the upper bound, so the index relies on Range excluding it: three
    // clips give 0, 1 or 2.
    PlaySound(clips[static_cast<size_t>(_random->Range(0, static_cast<int>(clips.size())))], false);
}

void SoundsPoolsPoolManager::PlaySound(const std::string& clip, bool loop) {
    Play(EffectClip(clip), _database->AudioMixerSound(), loop);
}

void SoundsPoolsPoolManager::PlayMusic(const std::string& music, bool loop) {
    Play(ClipOf(_database->FindSoundtracksClip(music), "soundtrack", music), _database->AudioMixerMusic(), loop);
}

// Ends one play per call, the earliest started, at once. The name is looked up among the effects,
// not the soundtracks.
void SoundsPoolsPoolManager::StopSound(const std::string& clip) {
    if (auto entry = FirstPlaying(*EffectClip(clip))) End(std::move(entry));
}

void SoundsPoolsPoolManager::StopLoop(const std::string& clip) {
    const auto sound = EffectClip(clip);
    const auto entry = FirstPlaying(*sound);
    if (!entry) return;
    entry->Source()->SetLoop(false);
    // A one-shot, or a loop already told to stop, keeps the end it has.
    if (entry->HasScheduledEnd()) return;
    // The pass that plays now is the last: the entry ends when it does.
    const double length = sound->Length();
    // A 2 s loop started 5 s ago is 1 s into its third pass, so it ends in 1 s. A zero length
    // skips fmod, which would give NaN.
    const double into = length > 0.0 ? std::fmod(_scheduler->RealTime() - entry->StartedAt(), length) : 0.0;
    entry->EndAfter(*_scheduler, static_cast<float>(length - into));
}

// Ending an entry shrinks the list through ReturnToPool, so the front is read afresh each turn
// instead of iterating.
void SoundsPoolsPoolManager::StopAll() {
    while (!_playing.empty()) End(_playing.front());
}

std::shared_ptr<const ui::AudioClip> SoundsPoolsPoolManager::EffectClip(const std::string& name) {
    return ClipOf(_database->FindSFXClip(name), "effect", name);
}

std::shared_ptr<const ui::AudioClip> SoundsPoolsPoolManager::ClipOf(const std::string* asset, const char* list,
                                                                    const std::string& name) {
    if (asset != nullptr) return _clips->Get(*asset);
    // The list name keeps an effect and a soundtrack of the same name apart.
    const std::string key = std::string(list) + "/" + name;
    if (auto found = _missing.find(key); found != _missing.end()) return found->second;
    core::Log::Warning(Tag, std::string("No ") + list + " '" + name + "' in the sound table: a placeholder plays instead");
    auto placeholder = std::make_shared<const ui::AudioClip>(ui::SynthesiseMissingClip(name));
    // Kept so that a later stop gets this same object, which FirstPlaying compares by address.
    _missing.emplace(key, placeholder);
    return placeholder;
}

void SoundsPoolsPoolManager::Play(std::shared_ptr<const ui::AudioClip> clip, const std::string& group, bool loop) {
    auto source = _pool->Get();
    source->SetOutput(group);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(1.0f);
    source->Play();
    auto entry = std::make_shared<DisposeAfterPlaying>(source, _scheduler->RealTime(),
                                                       [this](DisposeAfterPlaying& ended) { ReturnToPool(ended); });
    _playing.push_back(entry);
    // The entry is listed before its end is scheduled, so ReturnToPool can find it.
    if (!loop) entry->EndAfter(*_scheduler, clip->Length());
}

// The caller must hold the entry: the erase may drop the list's reference, and the entry is still
// read afterwards to free its source.
void SoundsPoolsPoolManager::ReturnToPool(DisposeAfterPlaying& entry) {
    std::erase_if(_playing, [&](const auto& playing) { return playing.get() == &entry; });
    _pool->Free(entry.Source());
}

std::shared_ptr<DisposeAfterPlaying> SoundsPoolsPoolManager::FirstPlaying(const ui::AudioClip& clip) const {
    for (const auto& entry : _playing)
        if (entry->Source() && entry->Source()->Clip().get() == &clip) return entry;
    return nullptr;
}

void SoundsPoolsPoolManager::End(std::shared_ptr<DisposeAfterPlaying> entry) {
    // Held here: the completion takes the entry out of the playing list.
    entry->Dispose();
}

}  // namespace tindrel
