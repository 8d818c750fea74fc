/*
 * Tests a pool that hands out audio sources, takes them back and reuses them. Get prefers an idle
 * source and creates one under the SoundPool holder when none waits; Free stops the source,
 * deactivates it and queues it. The fixture runs the real device and pool over a recording
 * backend, so silence can be checked without sound hardware.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "ui/framework/services/sound/AudioSourcePool.h"

namespace tindrel::testing {
namespace {

struct PoolFixture {
    std::shared_ptr<ui::RecordingAudioBackend> backend = std::make_shared<ui::RecordingAudioBackend>();
    std::shared_ptr<ui::AudioClipLibrary> clips = std::make_shared<ui::AudioClipLibrary>();
    std::shared_ptr<ui::AudioDevice> device = std::make_shared<ui::AudioDevice>(backend, clips);
    // Built from the device, which in turn needs the backend and the clips, so the order of these
    // members matters.
    AudioSourcePool pool{device};
};

TEST(AudioSourcePoolTest, GetMakesASourceUnderTheHolderOnlyWhenNoneIsIdleAndHandsOutTheOneFreedFirst) {
    PoolFixture fixture;
    AudioSourcePool& pool = fixture.pool;
    EXPECT_EQ(pool.Holder().Name(), "SoundPool");
    auto first = pool.Get();
    auto second = pool.Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Holder().ChildCount(), 2u);
    EXPECT_FALSE(first->IsPlaying()) << "a new source does not play by itself";

    // second is freed before first, so it is handed out first: the idle sources form a queue, not
    // a stack.
    pool.Free(second);
    pool.Free(first);
    EXPECT_FALSE(pool.ObjectOf(*second)->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(pool.Get(), second);
    EXPECT_TRUE(pool.ObjectOf(*second)->IsActive());
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Holder().ChildCount(), 2u);
}

TEST(AudioSourcePoolTest, FreeingSilencesTheSourceAndASecondOrForeignFreeIsRefused) {
    PoolFixture fixture;
    AudioSourcePool& pool = fixture.pool;
    auto source = pool.Get();
    source->SetClip(fixture.clips->Get("Earning"));
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    pool.Free(source);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(fixture.backend->Sounding().empty());

    // The capture starts after the valid Free, so the messages below come from the two refused
    // calls.
    core::LogCapture log;
    pool.Free(source);
    // This source comes straight from the device, so the pool never handed it out.
    pool.Free(fixture.device->CreateSource());
    EXPECT_EQ(pool.Idle().size(), 1u) << "a source waits once, and only in its own pool";
    EXPECT_TRUE(log.Contains("[AudioSourcePool] A source was freed twice"));
    EXPECT_TRUE(log.Contains("[AudioSourcePool] A source of another pool was freed here"));
    // Only one source is idle. Had the second Free queued it again, the next Get would return it
    // to two users at once.
    EXPECT_EQ(pool.Get(), source);
    EXPECT_NE(pool.Get(), source);
}

}  // namespace
}  // namespace tindrel::testing
