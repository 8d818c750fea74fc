#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/settings/SoundsDatabase.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/core/IRandom.h"
#include "platform/di/Inject.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/audio/AudioClipLibrary.h"
#include "platform/ui/audio/AudioSource.h"
#include "ui/framework/services/sound/DisposeAfterPlaying.h"
#include "ui/framework/services/sound/IMonoPool.h"

namespace tindrel {

// Plays the sound table's effects and soundtracks on sources of the pool, each
// through its mixer group, and keeps what plays in start order until it ends.
//
// A name the table lacks is logged once and plays a placeholder under that
// name (which its stop calls then find), so a missing sound never fails the
// window or service that asked for it.
class SoundsPoolsPoolManager final : public ISoundsPoolManager {
public:
    using Deps = di::Inject<SoundsDatabase, IMonoPool<ui::AudioSource>, ui::AudioClipLibrary, rx::Scheduler,
                            core::IRandom>;
    using Interfaces = di::Types<ISoundsPoolManager>;

    SoundsPoolsPoolManager(std::shared_ptr<SoundsDatabase> database, std::shared_ptr<IMonoPool<ui::AudioSource>> pool,
                           std::shared_ptr<ui::AudioClipLibrary> clips, std::shared_ptr<rx::Scheduler> scheduler,
                           std::shared_ptr<core::IRandom> random);

    // An empty list plays nothing.
    void PlayRandomSound(const std::vector<std::string>& clips) override;
    void PlaySound(const std::string& clip, bool loop) override;
    void StopSound(const std::string& clip) override;
    // The loop finishes its current pass; then the entry ends and its source
    // goes back to the pool.
    void StopLoop(const std::string& clip) override;
    void PlayMusic(const std::string& music, bool loop) override;
    void StopAll() override;

    const std::vector<std::shared_ptr<DisposeAfterPlaying>>& Playing() const { return _playing; }

private:
    std::shared_ptr<const ui::AudioClip> EffectClip(const std::string& name);
    std::shared_ptr<const ui::AudioClip> ClipOf(const std::string* asset, const char* list, const std::string& name);
    void Play(std::shared_ptr<const ui::AudioClip> clip, const std::string& group, bool loop);
    void ReturnToPool(DisposeAfterPlaying& entry);
    std::shared_ptr<DisposeAfterPlaying> FirstPlaying(const ui::AudioClip& clip) const;
    static void End(std::shared_ptr<DisposeAfterPlaying> entry);

    std::shared_ptr<SoundsDatabase> _database;
    std::shared_ptr<IMonoPool<ui::AudioSource>> _pool;
    std::shared_ptr<ui::AudioClipLibrary> _clips;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<core::IRandom> _random;
    std::vector<std::shared_ptr<DisposeAfterPlaying>> _playing;
    // The placeholders of names the table lacks, by list and name.
    std::map<std::string, std::shared_ptr<const ui::AudioClip>, std::less<>> _missing;
};

}  // namespace tindrel
