#include "location/GUIMainArea.h"

#include "media/MusicPlayer.h"

std::shared_ptr<GUIMainArea> GUIMainArea::create()
{
    auto area = std::make_shared<GUIMainArea>();
    area->init_construct();
    return area;
}

void GUIMainArea::resetMusic()
{
    musicTrack.clear();
    ambientTrack.clear();
    MusicPlayer::instance().forgetTrack();
}
