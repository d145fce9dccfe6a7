#pragma once

#include "engine/CCFileUtils.h"
#include "media/Audio.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

// The process-wide audio state reset around each test; the bundle's sounds
// are the resources. Skipped without an audio device (the tests run with
// SDL_AUDIODRIVER=dummy).
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedRoot_ = cocos2d::getResourceRoot();
        cocos2d::setResourceRoot(testsupport::binaryDir());
        openAudio();
        if (audioUnavailable())
            GTEST_SKIP() << "no audio device";
        resetAudio();
    }
    void TearDown() override
    {
        resetAudio();
        cocos2d::setResourceRoot(savedRoot_);
    }
    static void resetAudio()
    {
        stopMusic();
        stopSounds();
        setMusicVolume(1.0f);
        setSoundVolume(1.0f);
        updateAudio(0.0f);
    }
    // The full path of the bundle's "sounds/<name>.ogg".
    static std::string sound(const std::string& name)
    {
        return cocos2d::fullPathForFilename("sounds/" + name + ".ogg");
    }

private:
    std::string savedRoot_;
};
