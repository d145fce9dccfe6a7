#include "media/MusicPlayer.h"

#include "engine/CCFileUtils.h"
#include "media/Audio.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace music_player_test {

// One frame of the player's state rules, from a given state.
TEST(MusicPlayer, StatesFadeAndVolume)
{
    struct Case {
        const char* name;
        int32_t state;
        float fade;
        float volume;
        float dt;
        bool playing;
        int32_t stateAfter;
        float fadeAfter;
        int32_t appliedAfter; // -1: not touched
    };
    const Case cases[] = {
        {"playing that stopped", MusicPlayer::Playing, 0.0f, 1.0f, 0.016f, false, MusicPlayer::Idle, 0.0f, -1},
        {"fading that stopped", MusicPlayer::FadingOut, 0.5f, 1.0f, 0.016f, false, MusicPlayer::Idle, 0.5f, -1},
        {"idle that plays", MusicPlayer::Idle, 0.0f, 1.0f, 0.016f, true, MusicPlayer::Playing, 0.0f, -1},
        {"fade ends", MusicPlayer::FadingOut, 0.1f, 1.0f, 0.2f, true, MusicPlayer::Idle, 0.0f, -1},
        {"fade at 0.5 of full volume", MusicPlayer::FadingOut, 0.7f, 1.0f, 0.2f, true, MusicPlayer::FadingOut,
         0.5f, 64},
        {"fade above one clamps", MusicPlayer::FadingOut, 3.0f, 1.0f, 0.5f, true, MusicPlayer::FadingOut, 2.5f,
         128},
        {"fade at half volume", MusicPlayer::FadingOut, 0.7f, 0.5f, 0.2f, true, MusicPlayer::FadingOut, 0.5f, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicPlayer player;
        player.state = c.state;
        player.fadeTime = c.fade;
        player.musicVolume = c.volume;
        player.appliedVolume = -1;
        player.step(c.dt, c.playing);
        EXPECT_EQ(player.state, c.stateAfter);
        EXPECT_FLOAT_EQ(player.fadeTime, c.fadeAfter);
        EXPECT_EQ(player.appliedVolume, c.appliedAfter);
    }
}

TEST(MusicPlayer, StopNowForgetsTheQueueAndAnUnplayableQueuedTrackStaysQueued)
{
    MusicPlayer player;
    player.queuedTrack = "/no/such/music.ogg";
    player.queuedLoops = 3;
    player.step(0.016f, false);
    EXPECT_EQ(player.state, MusicPlayer::Idle);
    EXPECT_EQ(player.queuedTrack, "/no/such/music.ogg");
    EXPECT_TRUE(player.currentTrack.empty());
    player.state = MusicPlayer::FadingOut;
    player.fadeTime = 1.0f;
    player.stopNow();
    EXPECT_TRUE(player.queuedTrack.empty());
    EXPECT_EQ(player.queuedLoops, 0);
    EXPECT_EQ(player.state, MusicPlayer::Idle);
    EXPECT_EQ(player.fadeTime, 0.0f);
    EXPECT_FALSE(player.isPlaying());
}

// At most three effects start within a decay period; the count falls by one
// every 0.25 s of frames.
TEST(MusicPlayer, EffectLimiterDecaysOnePerPeriod)
{
    MusicPlayer player;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(player.mayStartEffect());
        player.effectStarted();
    }
    EXPECT_FALSE(player.mayStartEffect());
    for (int i = 0; i < 12; ++i)
        player.step(0.02f, false); // 0.24 s
    EXPECT_FALSE(player.mayStartEffect());
    player.step(0.02f, false);
    EXPECT_TRUE(player.mayStartEffect());
    EXPECT_EQ(player.recentEffects, 2);
    EXPECT_NEAR(player.effectDecay, 0.01f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        player.step(0.25f, false);
    EXPECT_EQ(player.recentEffects, 0);
}

// The game's sound effects go through the limiter.
TEST(MusicPlayer, TheFourthEffectWithinAPeriodDoesNotStart)
{
    const std::string savedRoot = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot(testsupport::binaryDir());
    setSoundVolume(1.0f);
    if (audioUnavailable())
        GTEST_SKIP() << "no audio device (the tests use SDL_AUDIODRIVER=dummy)";
    MusicPlayer& limiter = MusicPlayer::instance();
    limiter.recentEffects = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(playSound("bag"), 0u) << i;
    EXPECT_EQ(playSound("bag"), 0u);
    limiter.step(MusicPlayer::EffectDecayPeriod, false);
    EXPECT_NE(playSound("bag"), 0u);
    limiter.recentEffects = 0;
    cocos2d::setResourceRoot(savedRoot);
}

} // namespace music_player_test
