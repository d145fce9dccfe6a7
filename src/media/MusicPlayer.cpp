#include "media/MusicPlayer.h"

#include "media/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>

MusicPlayer& MusicPlayer::instance()
{
    static MusicPlayer player;
    return player;
}

void MusicPlayer::update(float dt)
{
    openAudio();
    step(dt, isPlaying());
}

void MusicPlayer::step(float dt, bool playing)
{
    if ((state == FadingOut || state == Playing) && !playing) {
        state = Idle;
    } else if (state == Idle && playing) {
        state = Playing;
    } else if (state == FadingOut && playing) {
        fadeTime -= dt;
        if (fadeTime <= 0.0f) {
            state = Idle;
            fadeTime = 0.0f;
            releaseStream();
        } else {
            const float volume = fadeTime * musicVolume * 128.0f;
            applyVolume(std::clamp(static_cast<int32_t>(std::min(volume, 1024.0f)), 0, 128));
        }
    }
    if (state == Idle && !queuedTrack.empty()) {
        const std::string track = queuedTrack;
        playMusicFile(track, queuedLoops);
    }
    effectDecay += dt;
    if (effectDecay >= EffectDecayPeriod) {
        effectDecay -= EffectDecayPeriod;
        if (recentEffects > 0)
            --recentEffects;
    }
}

bool MusicPlayer::playMusicFile(const std::string& path, int32_t loops)
{
    if (audioUnavailable() || path.empty())
        return false;
    releaseStream();
    stream_ = Mix_LoadMUS(path.c_str());
    if (!stream_)
        return false;
    if (Mix_PlayMusic(stream_, loops) != 0) {
        releaseStream();
        return false;
    }
    currentTrack = path;
    applyVolume(std::clamp(static_cast<int32_t>(musicVolume * 128.0f), 0, 128));
    return true;
}

void MusicPlayer::fadeOut(float seconds)
{
    if (state != Playing)
        return;
    state = FadingOut;
    fadeTime = seconds;
}

void MusicPlayer::stopNow()
{
    queuedTrack.clear();
    queuedLoops = 0;
    state = Idle;
    fadeTime = 0.0f;
    releaseStream();
}

void MusicPlayer::releaseStream()
{
    if (!stream_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(stream_);
    stream_ = nullptr;
}

bool MusicPlayer::isPlaying() const
{
    return !audioUnavailable() && stream_ && Mix_PlayingMusic() != 0;
}

void MusicPlayer::applyVolume(int32_t volume)
{
    appliedVolume = volume;
    if (stream_)
        Mix_VolumeMusic(volume);
}
