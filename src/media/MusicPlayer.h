#pragma once

#include <cstdint>
#include <string>

typedef struct _Mix_Music Mix_Music;

// The music player: one music stream at a time, faded out over a time, a
// queued track started when the player is idle, and the limiter that lets
// at most EffectsAtOnce sound effects start within a decay period.
class MusicPlayer {
public:
    enum State : int32_t { Idle = 0, FadingOut = 1, Playing = 2 };
    static constexpr float EffectDecayPeriod = 0.25f;
    static constexpr int32_t EffectsAtOnce = 3;

    static MusicPlayer& instance();

    // The frame step's part: opens the audio device (once), then step() with
    // whether music plays now.
    void update(float dt);
    // The state rules of one frame given whether the music plays: a player
    // that stopped playing becomes idle, an idle one that plays is playing;
    // a fading one loses dt of its fade time, is released at 0 and otherwise
    // plays at fade time x volume x 128 (0..128); an idle player with a
    // queued track starts it. Then the effect limiter decays.
    void step(float dt, bool playing);

    // Loads the file and plays it (loops: -1 for ever); false when the
    // device is closed or the file cannot be played.
    bool playMusicFile(const std::string& path, int32_t loops);
    // Starts fading the music out over the given seconds.
    void fadeOut(float seconds);
    // Clears the queued track, its loop count, the state and the fade time
    // and releases the loaded stream.
    void stopNow();
    // Forgets the current track (its name) without touching the stream.
    void forgetTrack() { currentTrack.clear(); }
    // Frees the loaded music stream.
    void releaseStream();
    // Whether the device is open, a stream is loaded and the mixer plays it.
    bool isPlaying() const;

    // The effect limiter: whether another effect may start now, and the
    // count of one that did.
    bool mayStartEffect() const { return recentEffects < EffectsAtOnce; }
    void effectStarted() { ++recentEffects; }

    int32_t state = Idle;
    float fadeTime = 0.0f;
    std::string queuedTrack;
    int32_t queuedLoops = 0;
    std::string currentTrack;
    float musicVolume = 1.0f;
    // The music volume last handed to the mixer (0..128).
    int32_t appliedVolume = 128;
    int32_t recentEffects = 0;
    float effectDecay = 0.0f;

private:
    void applyVolume(int32_t volume);

    Mix_Music* stream_ = nullptr;
};
