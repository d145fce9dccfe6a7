#pragma once

#include <cstdint>

#include "swf/script/as_object.h"
#include "swf/script/weak_ptr.h"

namespace gameswf {

class character;
struct call_record;

// The "Sound" object. It plays nothing: it keeps the handle of the sound
// resource it was attached to (-1 for none) and the clip whose movie the
// resources are looked up in.
class as_sound : public as_object {
public:
    as_sound(player* p, character* target);
    ~as_sound() override;

    bool is(int type_id) const override;

    int32_t m_sound_handle = -1;
    uint8_t m_flag = 0;
    weak_ptr<character> m_target;
};

// The "Sound" constructor (optional target clip) and its members.
void as_global_sound_ctor(const call_record& fn);
void as_sound_attach(const call_record& fn);
void as_sound_set_volume(const call_record& fn);
// "start", "stop", "loadSound" and the getter of "position".
void as_sound_nothing(const call_record& fn);

} // namespace gameswf
