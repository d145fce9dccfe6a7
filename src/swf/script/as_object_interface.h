#pragma once

#include "swf/script/ref_counted.h"

namespace gameswf {

// Type ids answered by `is`.
enum as_type_id {
    AS_OBJECT = 0,
    AS_CHARACTER = 1,
    AS_SPRITE = 2,
    AS_FUNCTION = 3,
    AS_C_FUNCTION = 4,
    AS_S_FUNCTION = 5,
    AS_3_FUNCTION = 6,
    AS_MOVIE_DEF = 7,
    AS_MOVIE_DEF_SUB = 8,
    AS_CHARACTER_DEF = 9,
    AS_SPRITE_DEF = 10,
    AS_VIDEO_DEF = 11,
    AS_SOUND_SAMPLE = 12,
    AS_VIDEO_INST = 13,
    AS_KEY = 14,
    AS_ARRAY = 15,
    AS_COLOR = 16,
    AS_SOUND = 17,
    AS_FONT = 18,
    AS_CANVAS = 19,
    AS_SELECTION = 22,
    AS_POINT = 23,
    AS_MATRIX = 24,
    AS_TRANSFORM = 25,
    AS_COLOR_TRANSFORM = 26,
    AS_NETCONNECTION = 27,
    AS_LISTENER = 28,
    AS_DATE = 29,
    AS_EDIT_TEXT = 30,
    AS_TEXTFORMAT = 32,
    AS_MCLOADER = 33,
    AS_TIMER = 35,
    AS_MOUSE = 36,
    AS_EVENT = 37,
    AS_MOUSE_EVENT = 38,
};

// Base of script objects and character definitions: a counted object with a
// type test.
class as_object_interface : public ref_counted {
public:
    ~as_object_interface() override;
    virtual bool is(int type_id) const = 0;
};

}  // namespace gameswf
