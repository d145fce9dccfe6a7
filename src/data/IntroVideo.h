#pragma once

#include "data/AmfRecord.h"

// An intro video (static table "introVideos", known by its key only; the keys
// give the order of the videos).
#define INTRO_VIDEO_FIELDS(F)                       \
    F(0, "title", std::string, title)               \
    F(1, "videoDesktop", std::string, videoDesktop)

class IntroVideo {
    AMF_RECORD(IntroVideo, INTRO_VIDEO_FIELDS)
};
AMF_RECORD_READER(IntroVideo, readIntroVideo)
