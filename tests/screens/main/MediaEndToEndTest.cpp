// Sound and particles on the game screen reached through the local game
// server: a HUD button pressed and released with synthetic pointer input
// shows its tap effect around it and plays its click sound, and the effect
// leaves the effects layer when it ends; a music track handed over while
// another plays starts after one second of fading frames.
#include "app/GuiScale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCFileUtils.h"
#include "features/hud/GUIBottomPanel.h"
#include "gui/buttons/GUISpriteButton.h"
#include "media/Audio.h"
#include "media/MP_Device_WRAP.h"
#include "media/MagicEmitter.h"
#include "media/MusicPlayer.h"
#include "media/ParticlesEffects.h"
#include "network/VeskuServer.h"
#include "screens/main/GameHooks.h"
#include "screens/main/MainGUI.h"
#include "support/BundleParticles.h"
#include "support/GameSession.h"
#include "support/LocalGameScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

namespace media_end_to_end_test {

// Counts the enter replies the game server sends.
struct EnterWatch : EventListener {
    EnterWatch() { Model::instance()->addListener(Evt::EnterReply, this); }
    ~EnterWatch() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++replies; }
    int replies = 0;
};

class MediaEndToEnd : public testsupport::LocalGameScreen {
protected:
    void SetUp() override
    {
        LocalGameScreen::SetUp();
        // The game's GUI host plays the widgets' sounds, as at launch.
        installGameHooks();
        savedRoot = cocos2d::getResourceRoot();
        cocos2d::setResourceRoot(testsupport::binaryDir());
        openAudio();
        if (audioUnavailable())
            GTEST_SKIP() << "no audio device";
        resetAudio();
        // The particle kit as the launch sets it up, with the bundle's
        // effects as the particle preload step loads them.
        device = testsupport::startParticleKit(kWidth, kHeight);
        testsupport::loadBundleParticles();
        // The effects layer over the game screen, as the first createMainGui
        // places it on the root layer.
        savedLayer = World::instance().particlesLayer();
        layer = ParticlesEffects::create();
        Model::instance()->addListener(Evt::EffectState, layer.get());
        root->addChild(layer, 1.0f);
        World::instance().setParticlesLayer(layer);
    }
    void TearDown() override
    {
        if (layer) {
            World::instance().setParticlesLayer(savedLayer);
            layer->unsubscribeAll();
            layer->removeAllChildren();
            layer.reset();
        }
        resetAudio();
        if (!savedRoot.empty())
            cocos2d::setResourceRoot(savedRoot);
        testsupport::stopParticleKit(device);
        LocalGameScreen::TearDown();
    }
    static void resetAudio()
    {
        stopMusic();
        stopSounds();
        setMusicVolume(1.0f);
        setSoundVolume(1.0f);
        MusicPlayer::instance().fadeLevel = 1.0f;
        updateAudio(0.0f);
    }
    // The pixels of a square of the given half side around (x, y), drawn
    // with the effects layer shown or hidden.
    std::vector<testsupport::Rgba> square(int x, int y, int half, bool effects)
    {
        layer->setVisible(effects);
        draw();
        layer->setVisible(true);
        std::vector<testsupport::Rgba> pixels;
        for (int py = std::max(0, y - half); py <= std::min(kHeight - 1, y + half); ++py)
            for (int px = std::max(0, x - half); px <= std::min(kWidth - 1, x + half); ++px)
                pixels.push_back(readPixel(px, py));
        return pixels;
    }
    static std::string sound(const std::string& name)
    {
        return cocos2d::fullPathForFilename("sounds/" + name + ".ogg");
    }

    std::string savedRoot;
    std::unique_ptr<MP_Device_WRAP> device;
    std::shared_ptr<ParticlesEffects> layer;
    std::shared_ptr<ParticlesEffects> savedLayer;
};

TEST_F(MediaEndToEnd, AClickedButtonShowsItsEffectAndPlaysItsSoundAndTheNextTrackStartsAfterTheFade)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    EnterWatch watch;
    ASSERT_TRUE(testsupport::logInToLocalServer(server, 1));
    VeskuServer::instance().enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.replies > 0; }));

    guiScale = 0.25f;
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    frames(3);
    const auto& bottom = gui->getBottomPanel();
    ASSERT_TRUE(bottom);
    GUISpriteButton& button = *bottom->getChatButton();
    const cocos2d::CCPoint centre = button.convertToWorldSpace(
        cocos2d::CCPoint(float(button.getWidth()) / 2.0f, float(button.getHeight()) / 2.0f));
    ASSERT_TRUE(centre.x >= 0 && centre.x < kWidth && centre.y >= 0 && centre.y < kHeight)
        << centre.x << "," << centre.y;
    ASSERT_TRUE(layer->effects().empty());
    ASSERT_EQ(playingSoundCount(), 0u);

    // The press shows the button's tap effect at its centre; the release
    // clicks it, which plays its sound.
    press(centre.x, centre.y);
    frame();
    ASSERT_EQ(layer->effects().size(), 1u);
    const MagicEmitter& effect = *layer->effects().front();
    EXPECT_NEAR(effect.getPosition().x, centre.x, 1.0f);
    EXPECT_NEAR(effect.getPosition().y, centre.y, 1.0f);
    release(centre.x, centre.y);
    frames(2);
    EXPECT_GE(playingSoundCount(), 1u) << "the click sound did not start";

    // Its particles are seen around the button: pixels near the centre
    // differ from the same frame drawn without the effects layer.
    frames(6);
    const int half = 16;
    const auto without = square(int(centre.x), int(centre.y), half, false);
    const auto with = square(int(centre.x), int(centre.y), half, true);
    ASSERT_EQ(without.size(), with.size());
    size_t changed = 0;
    for (size_t i = 0; i < with.size(); ++i)
        changed += with[i] == without[i] ? 0 : 1;
    EXPECT_GE(changed, 8u) << "no particles drawn around the button";

    // The effect ends by itself and leaves the layer.
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        frame();
        return layer->effects().empty();
    }));
    EXPECT_TRUE(layer->getChildren().empty());

    // Music: a track plays; the bundle's long track handed over meanwhile
    // waits for one second of fading frames of the game's frame step, then
    // starts in the frame the fade ends.
    MusicPlayer& music = MusicPlayer::instance();
    playMusicFile(sound("effect_long"), true);
    World::instance().update(1.0f / 60.0f);
    ASSERT_EQ(music.musicState, MusicPlayer::Playing);
    playMusicFile(sound("music_long"), true);
    ASSERT_EQ(music.musicState, MusicPlayer::FadingOut);
    EXPECT_EQ(music.pendingTrack, sound("music_long"));
    int fadingFrames = 0;
    int lastVolume = Mix_VolumeMusic(-1);
    while (music.musicState == MusicPlayer::FadingOut && fadingFrames < 600) {
        World::instance().update(1.0f / 60.0f);
        ++fadingFrames;
        if (music.musicState == MusicPlayer::FadingOut) {
            EXPECT_LE(Mix_VolumeMusic(-1), lastVolume) << "frame " << fadingFrames;
            lastVolume = Mix_VolumeMusic(-1);
        }
    }
    EXPECT_GE(fadingFrames, 60);
    EXPECT_LE(fadingFrames, 61);
    EXPECT_EQ(music.musicState, MusicPlayer::Playing);
    EXPECT_TRUE(music.pendingTrack.empty());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_NEAR(Mix_MusicDuration(nullptr), 8.0, 0.05) << "the long track plays";
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

} // namespace media_end_to_end_test
