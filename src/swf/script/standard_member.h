#pragma once

#include "swf/swf_string.h"

namespace gameswf {

// Ids of the built-in display-object properties, so that characters, text
// fields, buttons and the environment switch on an id instead of comparing
// names. The order is the id.
enum standard_member {
    M_INVALID_MEMBER = -1,
    M_X = 0,
    M_Y,
    M_XSCALE,
    M_YSCALE,
    M_CURRENTFRAME,
    M_TOTALFRAMES,
    M_ALPHA,
    M_VISIBLE,
    M_WIDTH,
    M_HEIGHT,
    M_ROTATION,
    M_TARGET,
    M_FRAMESLOADED,
    M_NAME,
    M_DROPTARGET,
    M_URL,
    M_HIGHQUALITY,
    M_FOCUSRECT,
    M_SOUNDBUFTIME,
    M_XMOUSE,
    M_YMOUSE,
    M_PARENT,
    M_TEXT,
    M_TEXTWIDTH,
    M_TEXTCOLOR,
    M_BORDER,
    M_MULTILINE,
    M_WORDWRAP,
    M_TYPE,
    M_BACKGROUNDCOLOR,
    M_THIS,
    MTHIS,
    M_ROOT,
    MDOT,
    MDOT2,
    M_LEVEL0,
    M_GLOBAL,
    M_ENABLED,
    M_PASSWORD,
    M_MOUSE_MOVE,
    STANDARD_MEMBER_COUNT
};

// The id of a standard member name, compared without regard to ASCII case;
// M_INVALID_MEMBER for any other name.
standard_member find_standard_member(const swf_string& name);
standard_member find_standard_member(const char* name);

// The names the AVM1 GetProperty and SetProperty actions address by number.
// Callers check 0 <= index < property_index_count before indexing.
constexpr int property_index_count = 22;
extern const swf_string property_index_names[property_index_count];

} // namespace gameswf
