#include "swf/character_def.h"

#include <atomic>

namespace gameswf {

namespace {
std::atomic<character_def::generic_instance_maker> s_generic_instance_maker{nullptr};
}

void character_def::set_generic_instance_maker(generic_instance_maker maker)
{
    s_generic_instance_maker.store(maker);
}

character_def::character_def(const weak_ptr<player>& owner) : owner_player(owner) {}

character_def::~character_def() = default;

bool character_def::is_instance_of(int class_id) const
{
    return class_id == CHARACTER_DEFINITION;
}

void character_def::draw_instance(character*) {}

bool character_def::hit_test_local(float, float)
{
    return false;
}

void character_def::local_bounds(rect*) {}

character* character_def::create_instance(character* parent, int id)
{
    generic_instance_maker maker = s_generic_instance_maker.load();
    return maker ? maker(this, parent, id) : nullptr;
}

void character_def::write_cache(swf_file*, int) {}

void character_def::read_cache(swf_file*) {}

void character_def::read_text_settings(swf_stream*, int) {}

as_function* character_def::find_class_constructor(character*)
{
    return nullptr;
}

bitmap_info* character_def::get_bitmap_info()
{
    return nullptr;
}

} // namespace gameswf
