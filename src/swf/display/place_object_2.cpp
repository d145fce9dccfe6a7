#include "swf/display/place_object_2.h"

#include "swf/avm1/action_buffer.h"
#include "swf/display/character.h"
#include "swf/movie_definition_sub.h"
#include "swf/script/as_s_function.h"
#include "swf/script/filter_list.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

namespace gameswf {

namespace {

constexpr uint32_t kPlaceKeyPressFlag = 0x20000;

// The events of the clip event flag bits 0 .. 18, lowest bit first.
constexpr uint8_t kPlaceClipEvents[place_object_2::CLIP_EVENT_BIT_COUNT] = {
    event_id::LOAD,        event_id::ENTER_FRAME,     event_id::UNLOAD,    event_id::MOUSE_MOVE,
    event_id::MOUSE_DOWN,  event_id::MOUSE_UP,        event_id::KEY_DOWN,  event_id::KEY_UP,
    event_id::DATA,        event_id::INITIALIZE,      event_id::PRESS,     event_id::RELEASE,
    event_id::RELEASE_OUTSIDE, event_id::ROLL_OVER,   event_id::ROLL_OUT,  event_id::DRAG_OVER,
    event_id::DRAG_OUT,    event_id::KEY_PRESS,       event_id::CONSTRUCT,
};

// Reads ACTION records up to and including the end action (0). False when
// the records run past the open tag.
bool placeReadActionRecords(swf_stream* in, std::vector<uint8_t>* out)
{
    for (;;) {
        if (in->get_tag_bytes_left() <= 0) {
            return false;
        }
        uint8_t code = in->read_u8();
        out->push_back(code);
        if (code == 0) {
            return true;
        }
        if ((code & 0x80) != 0) {
            uint16_t length = in->read_u16();
            out->push_back(uint8_t(length & 0xFF));
            out->push_back(uint8_t(length >> 8));
            if (length > in->get_tag_bytes_left()) {
                return false;
            }
            size_t at = out->size();
            out->resize(at + length);
            in->read_bytes(out->data() + at, length);
        }
    }
}

}  // namespace

place_object_2::place_object_2() = default;

place_object_2::~place_object_2() = default;

uint8_t place_object_2::event_of_clip_event_bit(int bit)
{
    if (bit < 0 || bit >= CLIP_EVENT_BIT_COUNT) {
        return event_id::INVALID;
    }
    return kPlaceClipEvents[bit];
}

void place_object_2::read(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    m_tag_code = tag_code;
    if (tag_code == 4) {
        read_place_object(in);
    } else {
        read_place_object_2(in, tag_code, m);
    }
}

void place_object_2::read_place_object(swf_stream* in)
{
    m_character_id = in->read_u16();
    m_depth = in->read_u16();
    load_matrix(&m_matrix, in);
    // The colour transform is optional: present only when bytes are left.
    if (in->get_position() < in->get_tag_end_position()) {
        load_cxform_rgb(&m_cxform, in);
    }
}

void place_object_2::read_place_object_2(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const uint8_t flags = in->read_u8();
    const bool hasClipActions = (flags & 0x80) != 0;
    const bool hasClipDepth = (flags & 0x40) != 0;
    const bool hasName = (flags & 0x20) != 0;
    const bool hasRatio = (flags & 0x10) != 0;
    const bool hasCxform = (flags & 0x08) != 0;
    const bool hasMatrix = (flags & 0x04) != 0;
    const bool hasCharacter = (flags & 0x02) != 0;
    const bool isMove = (flags & 0x01) != 0;

    // PlaceObject3 fields the player does not use are still read in the
    // format's order, so the fields after them parse.
    bool hasBackground = false;
    bool hasVisible = false;
    bool hasImage = false;
    bool hasClassName = false;
    bool hasCacheAsBitmap = false;
    bool hasBlendMode = false;
    bool hasFilterList = false;
    if (tag_code == 70) {
        const uint8_t flags3 = in->read_u8();
        hasBackground = (flags3 & 0x40) != 0;
        hasVisible = (flags3 & 0x20) != 0;
        hasImage = (flags3 & 0x10) != 0;
        hasClassName = (flags3 & 0x08) != 0;
        hasCacheAsBitmap = (flags3 & 0x04) != 0;
        hasBlendMode = (flags3 & 0x02) != 0;
        hasFilterList = (flags3 & 0x01) != 0;
    }

    m_depth = in->read_u16();
    if (hasClassName || (hasImage && hasCharacter)) {
        swf_string className;
        in->read_string(&className);
    }
    if (hasCharacter) {
        m_character_id = in->read_u16();
    }
    if (hasMatrix) {
        load_matrix(&m_matrix, in);
        m_has_matrix = true;
    }
    if (hasCxform) {
        load_cxform_rgba(&m_cxform, in);
        m_has_cxform = true;
    }
    if (hasRatio) {
        m_ratio = float(in->read_u16()) / 65535.0f;
    }
    if (hasName) {
        in->read_string(&m_name);
    }
    if (hasClipDepth) {
        m_clip_depth = in->read_u16();
    }
    if (hasFilterList) {
        skip_filter_list(in);
    }
    if (hasBlendMode) {
        m_blend_mode = in->read_u8();
    }
    if (hasCacheAsBitmap) {
        in->read_u8();
    }
    if (hasVisible) {
        in->read_u8();
    }
    if (hasBackground) {
        in->read_u32();
    }
    if (hasClipActions) {
        read_clip_actions(in, m);
    }

    if (hasCharacter && isMove) {
        m_place_type = REPLACE;
    } else if (isMove) {
        m_place_type = MOVE;
    } else {
        m_place_type = PLACE;
    }
}

void place_object_2::read_clip_actions(swf_stream* in, movie_definition_sub* m)
{
    const bool wideFlags = m == nullptr || m->swf_version() >= 6;
    auto readFlags = [in, wideFlags]() { return wideFlags ? in->read_u32() : uint32_t(in->read_u16()); };
    player* owner = m ? m->get_player() : nullptr;

    in->read_u16();  // reserved
    readFlags();     // every event of the records, not needed
    for (;;) {
        const uint32_t eventFlags = readFlags();
        if (eventFlags == 0) {
            break;
        }
        int64_t recordSize = in->read_u32();
        uint8_t keyCode = 0;
        if ((eventFlags & kPlaceKeyPressFlag) != 0) {
            keyCode = in->read_u8();
            recordSize -= 1;
        }
        std::vector<uint8_t> bytes;
        bool complete = placeReadActionRecords(in, &bytes);
        // A record whose size disagrees with its actions ends the list.
        if (!complete || int64_t(bytes.size()) != recordSize) {
            break;
        }
        const action_buffer buffer(std::move(bytes));
        const std::vector<with_stack_entry> noWith;
        for (int bit = 0; bit < CLIP_EVENT_BIT_COUNT; ++bit) {
            if ((eventFlags & (1u << bit)) == 0) {
                continue;
            }
            const uint8_t event = kPlaceClipEvents[bit];
            as_s_function* handler = new as_s_function(owner, buffer, 0, noWith);
            handler->set_length(buffer.get_length());
            m_event_handlers.emplace_back(event_id(event, event == event_id::KEY_PRESS ? keyCode : 0),
                                          as_value(handler));
        }
    }
}

namespace {

// Whether the timeline running a tag knows the character id; a tag naming an
// id its movie does not define places nothing.
bool placeCharacterKnown(character* sprite, int id)
{
    movie_definition* def = sprite->movie_definition();
    return def != nullptr && def->lookup_character(id) != nullptr;
}

}  // namespace

void place_object_2::run(character* sprite)
{
    if (sprite == nullptr) {
        return;
    }
    switch (m_place_type) {
    case PLACE: {
        if (!placeCharacterKnown(sprite, m_character_id)) {
            return;
        }
        const uint8_t blend = m_blend_mode != 0 ? m_blend_mode : sprite->get_blend_mode();
        sprite->add_display_object(m_character_id, swf_string(m_name), m_event_handlers, m_depth, m_tag_code != 4,
                                   m_cxform, m_matrix, m_ratio, m_clip_depth, blend);
        break;
    }
    case MOVE: {
        const uint8_t blend = m_blend_mode != 0 ? m_blend_mode : sprite->get_blend_mode();
        sprite->move_display_object(m_depth, m_has_cxform, m_cxform, m_has_matrix, m_matrix, m_ratio, m_clip_depth,
                                    blend);
        break;
    }
    case REPLACE:
        if (!placeCharacterKnown(sprite, m_character_id)) {
            return;
        }
        sprite->replace_display_object(m_character_id, m_name, m_depth, m_has_cxform, m_cxform, m_has_matrix,
                                       m_matrix, m_ratio, m_clip_depth, m_blend_mode);
        break;
    default:
        break;
    }
}

void place_object_2::run_state(character* sprite)
{
    run(sprite);
}

void place_object_2::undo(character* sprite, int frame)
{
    if (sprite == nullptr) {
        return;
    }
    switch (m_place_type) {
    case PLACE:
        sprite->remove_display_object(m_depth, m_character_id);
        break;
    case MOVE:
        sprite->move_display_object(m_depth, m_has_cxform, m_cxform, m_has_matrix, m_matrix, m_ratio, m_clip_depth,
                                    sprite->get_blend_mode());
        break;
    case REPLACE: {
        execute_tag* previous = sprite->find_placement_before(frame, m_depth, -1);
        if (previous != nullptr) {
            previous->run_state(sprite);
        }
        break;
    }
    default:
        break;
    }
}

uint32_t place_object_2::placement_key() const
{
    if (m_place_type == MOVE) {
        return 0xFFFFFFFFu;
    }
    const uint32_t id = m_tag_code == 4 ? uint32_t(m_character_id) : 0xFFFFu;
    return (uint32_t(m_depth & 0xFFFF) << 16) | id;
}

void load_place_object(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    if (m == nullptr) {
        return;
    }
    place_object_2* tag = new place_object_2();
    tag->read(in, tag_code, m);
    m->append_frame_tag(tag);
}

}  // namespace gameswf
