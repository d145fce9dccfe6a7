#pragma once

#include "data/AmfRecord.h"

// An animated location preloader, an SWF movie with a caption and a button
// (static table "areaPreloaders", known by its key only).
#define AREA_PRELOADER_FIELDS(F)                        \
    F(0, "swf", std::string, swf)                       \
    F(1, "captions", AmfLongMap<std::string>, captions) \
    F(2, "posX", int32_t, posX)                         \
    F(3, "posY", int32_t, posY)                         \
    F(4, "textPosX", int32_t, textPosX)                 \
    F(5, "textPosY", int32_t, textPosY)                 \
    F(6, "buttonPosX", int32_t, buttonPosX)             \
    F(7, "buttonPosY", int32_t, buttonPosY)             \
    F(8, "duration", double, duration)

class AreaPreloader {
    AMF_RECORD(AreaPreloader, AREA_PRELOADER_FIELDS)
};
AMF_RECORD_READER(AreaPreloader, readAreaPreloader)
