#include "swf/display/button_character_definition.h"

#include <algorithm>

#include "swf/display/button_character_instance.h"
#include "swf/movie_definition_sub.h"
#include "swf/script/filter_list.h"
#include "swf/script/player.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

namespace gameswf {

button_character_definition::button_character_definition(const weak_ptr<player>& owner) : character_def(owner) {}

button_character_definition::~button_character_definition()
{
    for (button_action& a : actions) {
        for (action_buffer* buffer : a.actions) {
            delete buffer;
        }
    }
}

bool button_character_definition::is_instance_of(int class_id) const
{
    return class_id == CHARACTER_DEFINITION;
}

character* button_character_definition::create_instance(character* parent, int id)
{
    // The caller takes the new instance through its count.
    auto* button = new button_character_instance(this, get_player(), parent, id);
    button->make_record_objects();
    return button;
}

void button_character_definition::read_action(swf_stream* in, uint16_t conditions, int limit)
{
    // Action records: a code, and for codes from 0x80 a 16-bit length and
    // that many bytes. Nothing beyond the limit or the tag is taken.
    std::vector<uint8_t> bytes;
    const int end = std::min(limit, in->get_tag_end_position());
    while (in->get_position() < end) {
        const uint8_t code = in->read_u8();
        bytes.push_back(code);
        if (code == 0) {
            break;
        }
        if (code >= 0x80) {
            if (end - in->get_position() < 2) {
                break;
            }
            const uint16_t length = in->read_u16();
            bytes.push_back(uint8_t(length & 0xFF));
            bytes.push_back(uint8_t(length >> 8));
            const int n = std::min<int>(length, end - in->get_position());
            const size_t at = bytes.size();
            bytes.resize(at + size_t(n));
            in->read_bytes(bytes.data() + at, n);
            if (n < length) {
                break;
            }
        }
    }
    if (bytes.empty() || bytes.back() != 0) {
        bytes.push_back(0);
    }
    button_action a;
    a.conditions = conditions;
    a.actions.push_back(new action_buffer(std::move(bytes)));
    actions.push_back(std::move(a));
}

void button_character_definition::read(swf_stream* in, int tag_code, movie_definition_sub*)
{
    int first_action = -1;
    if (tag_code == 34) {
        track_as_menu = in->read_u8() != 0;
        const int offset_position = in->get_position();
        const int offset = in->read_u16();
        if (offset != 0) {
            first_action = offset_position + offset;
        }
    }
    const int tag_end = in->get_tag_end_position();
    while (in->get_position() < tag_end && int(records.size()) < MAX_RECORDS) {
        const uint8_t flags = in->read_u8();
        if (flags == 0) {
            break;
        }
        button_record r;
        r.has_blend_mode = (flags & 0x20) != 0;
        r.has_filter_list = (flags & 0x10) != 0;
        r.hit_test = (flags & 0x08) != 0;
        r.down = (flags & 0x04) != 0;
        r.over = (flags & 0x02) != 0;
        r.up = (flags & 0x01) != 0;
        r.character_id = in->read_u16();
        r.depth = in->read_u16();
        load_matrix(&r.record_matrix, in);
        if (tag_code == 34) {
            load_cxform_rgba(&r.record_cxform, in);
            if (r.has_filter_list) {
                skip_filter_list(in);
            }
            if (r.has_blend_mode) {
                r.blend_mode = in->read_u8();
            }
        }
        records.push_back(std::move(r));
    }

    if (tag_code != 34) {
        read_action(in, OVER_DOWN_TO_OVER_UP, tag_end);
        return;
    }
    if (first_action < 0 || first_action >= tag_end) {
        return;
    }
    in->set_position(first_action);
    while (in->get_position() < tag_end && int(actions.size()) < MAX_ACTIONS) {
        const int start = in->get_position();
        if (tag_end - start < 4) {
            break;
        }
        const int size = in->read_u16();
        const uint16_t conditions = in->read_u16();
        // The last record (size 0) runs to the tag's end.
        const int limit = size == 0 ? tag_end : std::min(tag_end, start + size);
        read_action(in, conditions, limit);
        if (size == 0 || start + size >= tag_end || size < 4) {
            break;
        }
        in->set_position(start + size);
    }
}

namespace {

void buttonReadSoundInfo(swf_stream* in, button_character_definition::sound_info* info)
{
    in->align();
    in->read_uint(2);
    info->stop_playback = in->read_bool();
    info->no_multiple = in->read_bool();
    info->has_envelope = in->read_bool();
    info->has_loops = in->read_bool();
    info->has_out_point = in->read_bool();
    info->has_in_point = in->read_bool();
    if (info->has_in_point) {
        info->in_point = in->read_u32();
    }
    if (info->has_out_point) {
        info->out_point = in->read_u32();
    }
    if (info->has_loops) {
        info->loop_count = in->read_u16();
    }
    info->envelope.clear();
    if (info->has_envelope) {
        const int count = in->read_u8();
        // Each point takes 8 bytes: no more points than the tag holds.
        for (int i = 0; i < count && in->get_tag_bytes_left() >= 8; ++i) {
            button_character_definition::sound_envelope point;
            point.position = in->read_u32();
            point.left_level = in->read_u16();
            point.right_level = in->read_u16();
            info->envelope.push_back(point);
        }
    }
}

} // namespace

void button_character_definition::read_sounds(swf_stream* in, movie_definition_sub* m)
{
    std::unique_ptr<sound_set> set(new sound_set());
    for (sound_entry& e : set->entries) {
        if (in->get_tag_bytes_left() < 2) {
            break;
        }
        e.sound_id = in->read_u16();
        if (e.sound_id != 0) {
            e.sound = m != nullptr ? m->lookup_sound(e.sound_id) : nullptr;
            buttonReadSoundInfo(in, &e.info);
        }
    }
    sounds = std::move(set);
}

void load_button(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<button_character_definition> def(new button_character_definition(m->player_ref()));
    def->read(in, tag_code, m);
    m->define_character(id, def.get());
}

void load_button_sound(swf_stream* in, int, movie_definition_sub* m)
{
    const int id = in->read_u16();
    character_def* ch = m->lookup_character(id);
    auto* button = dynamic_cast<button_character_definition*>(ch);
    if (button == nullptr) {
        return;
    }
    button->read_sounds(in, m);
}

void register_button_tag_loaders()
{
    register_tag_loader(7, &load_button);
    register_tag_loader(34, &load_button);
    register_tag_loader(17, &load_button_sound);
}

}  // namespace gameswf
