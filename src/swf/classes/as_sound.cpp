#include "swf/classes/as_sound.h"

#include "swf/character_def.h"
#include "swf/classes/class_support.h"
#include "swf/display/character.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

character* soundCharacterOf(as_object* obj)
{
    return obj != nullptr && obj->is(AS_CHARACTER) ? static_cast<character*>(obj) : nullptr;
}

} // namespace

as_sound::as_sound(player* p, character* target) : as_object(p), m_target(target) {}

as_sound::~as_sound() = default;

bool as_sound::is(int type_id) const
{
    return type_id == AS_SOUND || type_id == AS_OBJECT;
}

void as_global_sound_ctor(const call_record& fn)
{
    character* target = soundCharacterOf(fn.env != nullptr ? fn.env->get_target() : nullptr);
    smart_ptr<as_object> resolved;
    if (fn.nargs >= 1) {
        resolved = resolve_call_target(fn, fn.arg(0));
        target = soundCharacterOf(resolved.get());
    }
    smart_ptr<as_sound> sound(new as_sound(fn.get_player(), target));
    store_class_method(sound.get(), "attachSound", &as_sound_attach);
    store_class_method(sound.get(), "start", &as_sound_nothing);
    store_class_method(sound.get(), "stop", &as_sound_nothing);
    store_class_method(sound.get(), "setVolume", &as_sound_set_volume);
    store_class_method(sound.get(), "loadSound", &as_sound_nothing);
    as_value position;
    position.set_property(as_value(&as_sound_nothing), as_value());
    store_class_member(sound.get(), "position", position);
    fn.result->set_object(sound.get());
}

void as_sound_attach(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_SOUND) || fn.nargs < 1)
        return;
    as_sound* sound = static_cast<as_sound*>(fn.this_ptr);
    character* from = sound->m_target.get();
    if (from == nullptr)
        from = soundCharacterOf(fn.env != nullptr ? fn.env->get_target() : nullptr);
    if (from == nullptr)
        return;
    character_def* resource = from->find_exported(fn.arg(0).to_string());
    if (resource == nullptr || !resource->is_instance_of(AS_SOUND_SAMPLE))
        return;
    // No resource class of this player carries a sound handle, so none is
    // taken over.
    sound->m_sound_handle = -1;
    sound->m_flag = 0;
}

void as_sound_set_volume(const call_record& fn)
{
    if (fn.nargs >= 1)
        (void)fn.arg(0).to_number();
}

void as_sound_nothing(const call_record&) {}

} // namespace gameswf
