#pragma once

#include "core/EventListener.h"

#include <cstdint>
#include <string>

// The process-wide audio state: the volumes the player chose, the music's
// state with its one-second fade-out and the track that waits for it, and
// the counter that limits how many fetched effects start in a short time.
// The music and effect operations of media/Audio.h work on it; everything
// here is main-thread only.
class MusicPlayer : public EventListener {
public:
    enum State : int32_t { Idle = 0, FadingOut = 1, Playing = 2 };

    // Created on first use, destroyed at program exit.
    static MusicPlayer& instance();

    // Nothing subscribes the player; events change nothing.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    int32_t musicState = Idle;
    // Loudness factor of the music: 1 while a track plays, falling by the
    // frame time during a fade.
    float fadeLevel = 1.0f;
    bool pendingLoop = false;
    // Full path of the track that starts when the music is idle; empty: none.
    std::string pendingTrack;
    // Recent effect starts through an AudioEffectsPlayer; falls by one per
    // startDecayPeriod of frame time.
    int32_t startCount = 0;
    float startDecayTime = 0.0f;
    float startDecayPeriod = 0.25f;
    // The player's volumes, 0 to 1 (0: off).
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
};
