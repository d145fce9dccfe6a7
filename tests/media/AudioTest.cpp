#include "media/Audio.h"

#include "AudioFixture.h"
#include "media/MusicPlayer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

namespace audio_test {

class AudioTest : public AudioFixture {
protected:
    static void reset()
    {
        resetAudio();
        MusicPlayer& p = MusicPlayer::instance();
        p.fadeLevel = 1.0f;
        p.startDecayPeriod = 0.25f;
    }
    // Runs frames until no effect is left; false when they never end.
    static bool waitForSilence()
    {
        for (int i = 0; i < 2000 && playingSoundCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            updateAudio(0.005f);
        }
        return playingSoundCount() == 0;
    }
};

// ---- Music ---------------------------------------------------------------

enum class Act { Play, PlayLoop, Frame, Stop, FadeOut, MusicVolume, MarkIdle };

struct Step {
    Act act;
    std::string track; // a bundle sound's name for Play; a path when it starts with "/"
    float value;       // dt of Frame, the level of MusicVolume
    int32_t state;
    std::string pending; // the pending track's name, "" for none
    int mixerVolume;     // -1: not checked
    double duration;     // seconds of the loaded track; 0: not checked; -1: none loaded
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

constexpr int32_t I = MusicPlayer::Idle, F = MusicPlayer::FadingOut, P = MusicPlayer::Playing;

TEST_F(AudioTest, MusicStateTransitions)
{
    const Scenario scenarios[] = {
        {"two switches during one fade: one fade, then only the second track, in the frame the fade ends",
         {
             {Act::Play, "music_long", 0, P, "", 128, 8.0},
             {Act::Frame, "", 0.016f, P, "", 128, 8.0},
             {Act::Play, "effect_long", 0, F, "effect_long", 128, 8.0},
             {Act::Play, "effect_half", 0, F, "effect_half", 128, 8.0},
             {Act::Frame, "", 0.5f, F, "effect_half", 64, 8.0},
             {Act::Frame, "", 0.25f, F, "effect_half", 32, 8.0},
             {Act::Frame, "", 0.25f, P, "", 128, 0.5},
         }},
        {"a frame that finds music playing while idle makes it playing",
         {
             {Act::Play, "music_long", 0, P, "", 128, 8.0},
             {Act::Frame, "", 0.016f, P, "", 128, 0},
             {Act::MarkIdle, "", 0, I, "", 128, 0},
             {Act::Frame, "", 0.016f, P, "", 128, 8.0},
         }},
        {"volume 0 refuses and remembers nothing",
         {
             {Act::MusicVolume, "", 0.0f, I, "", -1, 0},
             {Act::Play, "music_long", 0, I, "", -1, -1},
             {Act::Frame, "", 0.016f, I, "", -1, -1},
             {Act::MusicVolume, "", 1.0f, I, "", -1, -1},
             {Act::Frame, "", 0.016f, I, "", -1, -1},
         }},
        {"volume 0 while a track plays: silent, and a switch is refused",
         {
             {Act::Play, "music_long", 0, P, "", 128, 8.0},
             {Act::MusicVolume, "", 0.0f, P, "", 0, 0},
             {Act::Play, "effect_long", 0, P, "", 0, 8.0},
             {Act::MusicVolume, "", 0.5f, P, "", 64, 0},
         }},
        {"the fade takes the new music volume as its base",
         {
             {Act::Play, "music_long", 0, P, "", 128, 0},
             {Act::Play, "effect_long", 0, F, "effect_long", 128, 0},
             {Act::MusicVolume, "", 0.5f, F, "effect_long", 128, 0},
             {Act::Frame, "", 0.5f, F, "effect_long", 32, 0},
         }},
        {"stopMusic: idle at once, nothing pending, nothing loaded",
         {
             {Act::Play, "music_long", 0, P, "", 128, 0},
             {Act::Play, "effect_long", 0, F, "effect_long", 128, 0},
             {Act::Stop, "", 0, I, "", -1, -1},
             {Act::Frame, "", 0.016f, I, "", -1, -1},
             {Act::Play, "effect_half", 0, P, "", 128, 0.5},
         }},
        {"fadeOutMusic: the pending track is forgotten and the track fades to idle",
         {
             {Act::Play, "music_long", 0, P, "", 128, 0},
             {Act::Play, "effect_long", 0, F, "effect_long", 128, 0},
             {Act::FadeOut, "", 0, F, "", 128, 0},
             {Act::Frame, "", 0.75f, F, "", 32, 0},
             {Act::Frame, "", 0.25f, I, "", -1, -1},
             {Act::FadeOut, "", 0, I, "", -1, -1},
             {Act::Frame, "", 0.016f, I, "", -1, -1},
         }},
        {"fadeOutMusic on a playing track with nothing pending",
         {
             {Act::Play, "music_long", 0, P, "", 128, 0},
             {Act::FadeOut, "", 0, F, "", 128, 0},
             {Act::Frame, "", 1.0f, I, "", -1, -1},
         }},
        {"a file the mixer cannot load: playing, then idle the next frame",
         {
             {Act::Play, "/no/such/track.ogg", 0, P, "", -1, -1},
             {Act::Frame, "", 0.016f, I, "", -1, -1},
             {Act::PlayLoop, "music_long", 0, P, "", 128, 8.0},
         }},
        {"an unloadable pending track: the fade ends, idle again a frame later",
         {
             {Act::Play, "music_long", 0, P, "", 128, 0},
             {Act::Play, "/no/such/track.ogg", 0, F, "/no/such/track.ogg", 128, 0},
             {Act::Frame, "", 2.0f, P, "", -1, -1},
             {Act::Frame, "", 0.016f, I, "", -1, -1},
         }},
    };
    MusicPlayer& p = MusicPlayer::instance();
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        reset();
        int index = 0;
        for (const Step& s : sc.steps) {
            SCOPED_TRACE(index++);
            const std::string path = !s.track.empty() && s.track[0] == '/' ? s.track : sound(s.track);
            switch (s.act) {
            case Act::Play: playMusicFile(path, false); break;
            case Act::PlayLoop: playMusicFile(path, true); break;
            case Act::Frame: updateAudio(s.value); break;
            case Act::Stop: stopMusic(); break;
            case Act::FadeOut: fadeOutMusic(); break;
            case Act::MusicVolume: setMusicVolume(s.value); break;
            case Act::MarkIdle: p.musicState = MusicPlayer::Idle; break;
            }
            EXPECT_EQ(p.musicState, s.state);
            const std::string pending =
                s.pending.empty() || s.pending[0] == '/' ? s.pending : sound(s.pending);
            EXPECT_EQ(p.pendingTrack, pending);
            if (s.pending.empty()) {
                EXPECT_FALSE(p.pendingLoop);
            }
            if (s.mixerVolume >= 0) {
                EXPECT_EQ(Mix_VolumeMusic(-1), s.mixerVolume);
            }
            if (s.duration > 0) {
                EXPECT_NEAR(Mix_MusicDuration(nullptr), s.duration, 0.05);
            }
            if (s.duration < 0) {
                EXPECT_EQ(Mix_PlayingMusic(), 0);
            }
        }
    }
}

TEST_F(AudioTest, ATrackThatEndsMakesTheMusicIdleAndTheNextStartsWithoutAFade)
{
    MusicPlayer& p = MusicPlayer::instance();
    p.pendingLoop = true;
    playMusicFile(sound("bag"), false);
    ASSERT_EQ(p.musicState, MusicPlayer::Playing);
    EXPECT_FALSE(p.pendingLoop);
    for (int i = 0; i < 2000 && Mix_PlayingMusic(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(Mix_PlayingMusic(), 0) << "the track never ended";
    updateAudio(0.016f);
    EXPECT_EQ(p.musicState, MusicPlayer::Idle);
    playMusicFile(sound("music_long"), true);
    EXPECT_EQ(p.musicState, MusicPlayer::Playing);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(p.pendingTrack.empty());
}

// Levels are clamped to 0..1 before they are stored; the mixer gets the
// level x 128, truncated.
TEST_F(AudioTest, VolumesAreClampedAndTruncated)
{
    struct Case {
        float level;
        float stored;
        int mixer;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 128},
        {0.5f, 0.5f, 64},
        {0.004f, 0.004f, 0},
        {0.999f, 0.999f, 127},
        {2.0f, 1.0f, 128},
        {-0.5f, 0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0},
        {std::numeric_limits<float>::infinity(), 1.0f, 128},
    };
    playMusicFile(sound("music_long"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setSoundVolume(c.level);
        setMusicVolume(c.level);
        EXPECT_FLOAT_EQ(soundVolume(), c.stored);
        EXPECT_FLOAT_EQ(musicVolume(), c.stored);
        for (int channel = 0; channel < 8; ++channel)
            EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
    }
}

// A broken frame time counts as none: the fade still ends.
TEST_F(AudioTest, ABrokenFrameTimeDoesNotStopTheFade)
{
    MusicPlayer& p = MusicPlayer::instance();
    playMusicFile(sound("music_long"), true);
    playMusicFile(sound("effect_half"), false);
    updateAudio(std::numeric_limits<float>::quiet_NaN());
    updateAudio(-5.0f);
    EXPECT_EQ(p.musicState, MusicPlayer::FadingOut);
    EXPECT_FLOAT_EQ(p.fadeLevel, 1.0f);
    updateAudio(1.0f);
    EXPECT_EQ(p.musicState, MusicPlayer::Playing);
}

// ---- Effects -------------------------------------------------------------

TEST_F(AudioTest, PlaySoundFileNameRule)
{
    testsupport::TempDir root;
    const std::string tone = testsupport::readFile(sound("bag"));
    ASSERT_FALSE(tone.empty());
    for (const char* file : {"sounds/click.ogg", "sounds/a.ogg.wav", "sounds/b.ogg.ogg"}) {
        std::string dir = root.file("sounds");
        std::filesystem::create_directories(dir);
        std::ofstream(root.file(file), std::ios::binary) << tone;
    }
    cocos2d::setResourceRoot(root.path());
    struct Case {
        const char* name;
        float volume;
        bool plays;
    };
    const Case cases[] = {
        {"click", 1.0f, true},      // sounds/click.ogg
        {"click.ogg", 1.0f, true},  // the same file
        {"a.ogg.wav", 1.0f, true},  // no suffix after ".ogg" anywhere
        {"b.ogg", 1.0f, false},     // sounds/b.ogg, not b.ogg.ogg
        {"a", 1.0f, false},         // sounds/a.ogg is not there
        {"", 1.0f, false},
        {"click", 0.0f, false},     // effects off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSoundVolume(c.volume);
        const size_t before = playingSoundCount();
        const uint32_t id = playSound(c.name);
        EXPECT_EQ(id != 0, c.plays);
        EXPECT_EQ(playingSoundCount(), before + (c.plays ? 1 : 0));
        stopSounds();
    }
}

// playSound is not held back by the start counter and does not raise it.
TEST_F(AudioTest, PlaySoundIgnoresTheStartCounter)
{
    MusicPlayer& p = MusicPlayer::instance();
    p.startCount = 7;
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(playSound("bag"), 0u) << i;
    EXPECT_EQ(p.startCount, 7);
}

TEST_F(AudioTest, TheNinthEffectOfAFrameIsSkippedAndStopSoundsFreesEveryChunk)
{
    MusicPlayer& p = MusicPlayer::instance();
    std::vector<uint32_t> ids;
    for (int i = 0; i < 8; ++i)
        ids.push_back(playSoundFile(sound("effect_long")));
    for (uint32_t id : ids)
        EXPECT_NE(id, 0u);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_GT(ids[i], ids[i - 1]);
    EXPECT_EQ(playSoundFile(sound("effect_long")), 0u);
    EXPECT_EQ(playingSoundCount(), 8u);
    EXPECT_EQ(Mix_Playing(-1), 8);
    p.startCount = 4;
    p.startDecayTime = 0.1f;
    stopSounds();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(playingSoundCount(), 0u);
    EXPECT_EQ(p.startCount, 0);
    EXPECT_FLOAT_EQ(p.startDecayTime, 0.0f);
    // The channels are free again.
    EXPECT_NE(playSoundFile(sound("effect_half")), 0u);
}

TEST_F(AudioTest, AFileTheMixerCannotDecodeIsSkipped)
{
    testsupport::TempDir dir;
    const std::string garbage = dir.file("noise.ogg");
    std::ofstream(garbage, std::ios::binary) << "OggS but not really a Vorbis stream";
    const std::string empty = dir.file("empty.ogg");
    std::ofstream(empty, std::ios::binary).flush();
    for (const std::string& path : {garbage, empty, dir.file("missing.ogg"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(playSoundFile(path), 0u);
        EXPECT_EQ(playingSoundCount(), 0u);
    }
}

// Rounds of effects that end by themselves on the mixer's thread while the
// frames run: every finished channel frees the chunk that played on it, and
// none is freed twice or kept.
TEST_F(AudioTest, FinishedEffectsAreFreedUnderABurst)
{
    size_t started = 0;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 12; ++i)
            if (playSoundFile(sound(i % 2 ? "bag" : "click")))
                ++started;
        for (int f = 0; f < 3; ++f) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            updateAudio(0.02f);
        }
    }
    EXPECT_GE(started, 8u);
    EXPECT_TRUE(waitForSilence()) << playingSoundCount() << " effects never finished";
    EXPECT_EQ(Mix_Playing(-1), 0);
    // A burst halted at once.
    for (int i = 0; i < 8; ++i)
        playSoundFile(sound("effect_long"));
    stopSounds();
    EXPECT_EQ(playingSoundCount(), 0u);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The start counter falls by one per 0.25 s of frame time, at most once a
// frame.
TEST_F(AudioTest, StartCounterDecay)
{
    MusicPlayer& p = MusicPlayer::instance();
    p.startCount = 3;
    p.startDecayTime = 0.0f;
    for (int i = 0; i < 12; ++i)
        updateAudio(0.02f); // 0.24 s
    EXPECT_EQ(p.startCount, 3);
    updateAudio(0.02f);
    EXPECT_EQ(p.startCount, 2);
    EXPECT_NEAR(p.startDecayTime, 0.01f, 1e-5f);
    updateAudio(1.0f); // one decrement per frame at most
    EXPECT_EQ(p.startCount, 1);
    updateAudio(0.0f);
    EXPECT_EQ(p.startCount, 0);
    updateAudio(0.25f);
    EXPECT_EQ(p.startCount, 0);
}

} // namespace audio_test
