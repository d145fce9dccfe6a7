#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

// The location screen.
class GUIMainArea : public GUIFrame {
public:
    static std::shared_ptr<GUIMainArea> create();

    // Forgets the location's music: its track names and the music player's
    // current track.
    void resetMusic();

    std::string musicTrack;
    std::string ambientTrack;
};
