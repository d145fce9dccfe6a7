#include "media/AudioEffectsPlayer.h"

#include "AudioFixture.h"
#include "core/Model.h"
#include "data/FightSoundMobile.h"
#include "data/World.h"
#include "engine/CCFileUtils.h"
#include "media/Audio.h"
#include "media/MusicPlayer.h"
#include "network/VeskuServer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace audio_effects_player_test {

class AudioEffectsPlayerTest : public AudioFixture {
protected:
    static void SetUpTestSuite()
    {
        // The requests go to the resource manager, whose cache lives for the
        // whole process; the tests answer them as it does.
        static testsupport::TempDir cache;
        setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    }
    void SetUp() override
    {
        AudioFixture::SetUp();
        savedTime_ = VeskuServer::instance().serverTime;
    }
    void TearDown() override
    {
        VeskuServer::instance().serverTime = savedTime_;
        AudioFixture::TearDown();
    }
    static void answer(const std::string& url, bool success, const std::string& fullPath)
    {
        EventParams params;
        params["url"] = url;
        params["success"] = success;
        if (!fullPath.empty())
            params["fullPath"] = fullPath;
        Model::instance()->dispatchEvent(Evt::ResourceSaved, params);
    }
    static bool listening(const AudioEffectsPlayer& player)
    {
        return Model::instance()->hasListener(Evt::ResourceSaved, &player);
    }

    double savedTime_ = 0.0;
};

// Five requests in one frame are all accepted; their files arrive and
// start, counting five; new requests are refused until the count has
// decayed below three.
TEST_F(AudioEffectsPlayerTest, StartLimitAndDecay)
{
    MusicPlayer& p = MusicPlayer::instance();
    AudioEffectsPlayer player;
    const char* names[] = {"sounds/auction.ogg", "sounds/book.ogg", "sounds/map.ogg", "sounds/store.ogg",
                           "sounds/battles.ogg"};
    for (const char* name : names)
        player.playFile(name);
    EXPECT_EQ(player.requests.size(), 5u);
    EXPECT_EQ(p.startCount, 0);
    EXPECT_TRUE(listening(player));
    for (const char* name : names)
        answer(name, true, cocos2d::fullPathForFilename(name));
    EXPECT_EQ(p.startCount, 5);
    EXPECT_EQ(playingSoundCount(), 5u);
    EXPECT_FALSE(listening(player));

    player.playFile("sounds/taskslog.ogg");
    player.playNamedSound("start_fight");
    EXPECT_TRUE(player.requests.empty());
    updateAudio(0.25f);
    updateAudio(0.25f);
    EXPECT_EQ(p.startCount, 3);
    player.playFile("sounds/taskslog.ogg");
    EXPECT_TRUE(player.requests.empty());
    updateAudio(0.25f);
    EXPECT_EQ(p.startCount, 2);
    player.playFile("sounds/taskslog.ogg");
    EXPECT_EQ(player.requests.size(), 1u);
    player.clear();

    // Effects off: nothing is asked.
    setSoundVolume(0.0f);
    p.startCount = 0;
    player.playFile("sounds/taskslog.ogg");
    EXPECT_TRUE(player.requests.empty());
}

// Answers dispatched as the resource manager sends them: late, failed,
// unknown and empty answers start nothing and count nothing.
TEST_F(AudioEffectsPlayerTest, AnswersAndTheirAge)
{
    struct Case {
        const char* name;
        float maxAge;
        double delay; // seconds between request and answer
        bool success;
        bool withPath;
        bool plays;
    };
    const Case cases[] = {
        {"in time", 1.0f, 0.8, true, true, true},
        {"late", 1.0f, 1.2, true, true, false},
        {"no age limit", 0.0f, 100.0, true, true, true},
        {"negative age limit", -1.0f, 100.0, true, true, true},
        {"failed", 1.0f, 0.1, false, true, false},
        {"no path", 1.0f, 0.1, true, false, false},
    };
    MusicPlayer& p = MusicPlayer::instance();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopSounds();
        AudioEffectsPlayer player;
        player.maxRequestAge = c.maxAge;
        const std::string url = "sounds/answer_case_" + std::to_string(n++) + ".ogg";
        VeskuServer::instance().serverTime = 1000.0;
        player.playFile(url);
        ASSERT_EQ(player.requests.size(), 1u);
        EXPECT_DOUBLE_EQ(player.requests[url], 1000.0);
        VeskuServer::instance().serverTime = 1000.0 + c.delay;
        answer("sounds/some_other.ogg", true, sound("effect_half"));
        EXPECT_EQ(player.requests.size(), 1u) << "an unknown URL is ignored";
        EXPECT_EQ(p.startCount, 0);
        answer(url, c.success, c.withPath ? sound("effect_half") : std::string());
        EXPECT_TRUE(player.requests.empty());
        EXPECT_FALSE(listening(player));
        EXPECT_EQ(p.startCount, c.plays ? 1 : 0);
        EXPECT_EQ(playingSoundCount(), c.plays ? 1u : 0u);
        EXPECT_EQ(p.musicState, MusicPlayer::Idle);
    }
}

// A file that cannot be decoded counts as started (the request was
// answered) but plays nothing.
TEST_F(AudioEffectsPlayerTest, AnUndecodableAnswerPlaysNothing)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("bad.ogg");
    { std::FILE* f = std::fopen(path.c_str(), "wb"); std::fputs("not a sound", f); std::fclose(f); }
    AudioEffectsPlayer player;
    player.playFile("sounds/bad_answer.ogg");
    answer("sounds/bad_answer.ogg", true, path);
    EXPECT_EQ(MusicPlayer::instance().startCount, 1);
    EXPECT_EQ(playingSoundCount(), 0u);
    EXPECT_TRUE(player.requests.empty());
}

TEST_F(AudioEffectsPlayerTest, MusicRequestsAndClear)
{
    MusicPlayer& p = MusicPlayer::instance();
    {
        // Answered: the track starts once, not looped.
        AudioEffectsPlayer player;
        player.pendingMusicLoop = true;
        player.playMusic("sounds/music_answer_1.ogg");
        EXPECT_EQ(player.pendingMusicUrl, "sounds/music_answer_1.ogg");
        EXPECT_FALSE(player.pendingMusicLoop);
        answer("sounds/music_answer_1.ogg", true, sound("music_long"));
        EXPECT_EQ(p.musicState, MusicPlayer::Playing);
        EXPECT_TRUE(player.pendingMusicUrl.empty());
        EXPECT_FALSE(listening(player));
        stopMusic();
    }
    {
        // clear while the music request is out: the answer is not heard.
        AudioEffectsPlayer player;
        player.playFile("sounds/effect_for_clear.ogg");
        player.playMusic("sounds/music_answer_2.ogg");
        player.clear();
        EXPECT_TRUE(player.requests.empty());
        EXPECT_EQ(player.pendingMusicUrl, "sounds/music_answer_2.ogg");
        EXPECT_FALSE(listening(player));
        answer("sounds/music_answer_2.ogg", true, sound("music_long"));
        EXPECT_EQ(p.musicState, MusicPlayer::Idle);
    }
    {
        // ... unless another request subscribes again before the answer.
        AudioEffectsPlayer player;
        player.playMusic("sounds/music_answer_3.ogg");
        player.clear();
        player.playFile("sounds/effect_after_clear.ogg");
        answer("sounds/music_answer_3.ogg", true, sound("music_long"));
        EXPECT_EQ(p.musicState, MusicPlayer::Playing);
        EXPECT_TRUE(listening(player)) << "the effect request is still out";
        answer("sounds/effect_after_clear.ogg", false, std::string());
        EXPECT_FALSE(listening(player));
        stopMusic();
    }
    {
        // A failed answer drops the request; music off asks for nothing.
        AudioEffectsPlayer player;
        player.playMusic("sounds/music_answer_4.ogg");
        answer("sounds/music_answer_4.ogg", false, std::string());
        EXPECT_EQ(p.musicState, MusicPlayer::Idle);
        EXPECT_TRUE(player.pendingMusicUrl.empty());
        setMusicVolume(0.0f);
        player.playMusic("sounds/music_answer_5.ogg");
        EXPECT_TRUE(player.pendingMusicUrl.empty());
        EXPECT_FALSE(listening(player));
    }
}

// The first record in id order whose "title" is the name gives the file.
TEST_F(AudioEffectsPlayerTest, NamedSoundLookup)
{
    World& world = World::instance();
    const auto saved = world.getFightSoundsMobile();
    auto record = [](int32_t id, const char* title, const char* file) {
        core::Amf a = core::Amf::makeArray();
        a["id"] = id;
        a["title"] = title;
        a["fileDesktop"] = file;
        return FightSoundMobile::fromAmf(a);
    };
    AmfLongMap<FightSoundMobile> table;
    table[7] = record(7, "hit", "/data/sounds/fight/hit_late.ogg");
    table[2] = record(2, "hit", "/data/sounds/fight/hit.ogg");
    table[3] = record(3, "Hit", "/data/sounds/fight/upper.ogg");
    table[4] = record(4, "block", "");
    world.setFightSoundsMobile(table);
    struct Case {
        const char* name;
        const char* requested; // "" for none
    };
    const Case cases[] = {
        {"hit", "/data/sounds/fight/hit.ogg"},
        {"Hit", "/data/sounds/fight/upper.ogg"},
        {"block", ""}, // an empty file name asks for nothing
        {"wound", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioEffectsPlayer player;
        player.playNamedSound(c.name);
        if (*c.requested) {
            ASSERT_EQ(player.requests.size(), 1u);
            EXPECT_EQ(player.requests.begin()->first, c.requested);
        } else {
            EXPECT_TRUE(player.requests.empty());
        }
    }
    world.setFightSoundsMobile(saved);
}

// The generated world's fight sounds decode and play.
TEST_F(AudioEffectsPlayerTest, TheGeneratedFightSoundsPlay)
{
    const std::string folder = testsupport::binaryDir() + "/worlds/small/data/sounds/fight";
    size_t played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_NE(playSoundFile(entry.path().string()), 0u);
        ++played;
    }
    EXPECT_GE(played, 2u);
}

// A destroyed player leaves the hub; requests beyond the bound are refused.
TEST_F(AudioEffectsPlayerTest, RequestsAreBounded)
{
    AudioEffectsPlayer player;
    for (size_t i = 0; i < AudioEffectsPlayer::MaxRequests + 5; ++i)
        player.playFile("sounds/bounded_" + std::to_string(i) + ".ogg");
    EXPECT_EQ(player.requests.size(), AudioEffectsPlayer::MaxRequests);
    player.playFile("sounds/bounded_0.ogg"); // a repeated request renews its time
    EXPECT_EQ(player.requests.size(), AudioEffectsPlayer::MaxRequests);
    {
        AudioEffectsPlayer gone;
        gone.playFile("sounds/bounded_gone.ogg");
        EXPECT_TRUE(listening(gone));
    }
    answer("sounds/bounded_gone.ogg", true, sound("effect_half"));
    EXPECT_EQ(MusicPlayer::instance().startCount, 0);
}

} // namespace audio_effects_player_test
