#include "media/MusicPlayer.h"

MusicPlayer& MusicPlayer::instance()
{
    static MusicPlayer player;
    return player;
}

void MusicPlayer::onEvent(Evt, EventDispatcher*, const EventParams&) {}
