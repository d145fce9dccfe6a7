#include "swf/display/sprite_definition.h"

#include <atomic>
#include <deque>
#include <unordered_map>

#include "swf/display/execute_tag.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"

namespace gameswf {

namespace {
std::atomic<sprite_definition::instance_maker> s_sprite_instance_maker{nullptr};
constexpr int kSpriteShowFrame = 1;
} // namespace

// Filled once by the reader before the definition is published; read-only
// afterwards, so it needs no lock.
struct sprite_definition::timeline {
    // Grown as frames are read, never past the frame count.
    std::deque<frame_tags> frames;
    std::unordered_map<swf_string, int, swf_string_hash_nocase, swf_string_equal_nocase> labels;

    ~timeline()
    {
        for (auto& frame : frames) {
            for (execute_tag* tag : frame) {
                delete tag;
            }
        }
    }
};

void sprite_definition::set_instance_maker(instance_maker maker)
{
    s_sprite_instance_maker.store(maker);
}

sprite_definition::sprite_definition(const weak_ptr<player>& owner, movie_definition_sub* movie, int nesting)
    : movie_definition_sub(owner), m_movie(movie), m_nesting(nesting), m_timeline(new timeline)
{
    if (!movie) {
        frame_count = 1;
        loaded_frames.store(1);
        m_timeline->frames.emplace_back();
        m_timeline->frames.back().push_back(new execute_tag);
    }
}

sprite_definition::~sprite_definition()
{
    load_stop.store(true);
}

void sprite_definition::read(swf_stream* in)
{
    const int count = in->read_u16();
    frame_count = count <= 1 ? 1 : count;
    const int body_end = in->get_tag_end_position();
    while (!load_stop.load() && !(m_movie && m_movie->load_stop.load())) {
        const int position = in->get_position();
        if (position >= body_end) {
            break;
        }
        const int code = in->open_tag();
        // The source ran dry: no header, no progress.
        if (in->get_position() < position + 2) {
            in->close_tag();
            break;
        }
        if (code == kSpriteShowFrame) {
            count_loaded_frame();
        } else if (tag_loader loader = find_tag_loader(code)) {
            loader(in, code, this);
        }
        in->close_tag();
    }
}

bool sprite_definition::is_instance_of(int class_id) const
{
    return class_id == SPRITE_DEFINITION || movie_definition_sub::is_instance_of(class_id);
}

character* sprite_definition::create_instance(character* parent, int id)
{
    instance_maker maker = s_sprite_instance_maker.load();
    return maker ? maker(this, parent, id) : nullptr;
}

int sprite_definition::swf_version() const
{
    return m_movie ? m_movie->swf_version() : 0;
}

float sprite_definition::frames_per_second() const
{
    return m_movie ? m_movie->frames_per_second() : movie_definition_sub::frames_per_second();
}

const movie_definition::frame_tags* sprite_definition::tags_of_frame(int frame) const
{
    static const frame_tags no_tags;
    if (frame < 0 || frame >= frame_count) {
        return nullptr;
    }
    if (frame >= int(m_timeline->frames.size())) {
        return &no_tags;
    }
    return &m_timeline->frames[size_t(frame)];
}

character_def* sprite_definition::lookup_export(const swf_string& name)
{
    return m_movie ? m_movie->lookup_export(name) : nullptr;
}

character_def* sprite_definition::lookup_character(int id)
{
    return m_movie ? m_movie->lookup_character(id) : nullptr;
}

character_def* sprite_definition::lookup_font(int id)
{
    return m_movie ? m_movie->lookup_font(id) : nullptr;
}

void sprite_definition::collect_fonts(std::vector<smart_ptr<character_def>>* out)
{
    if (m_movie) {
        m_movie->collect_fonts(out);
    }
}

character_def* sprite_definition::lookup_bitmap_character(int id)
{
    return m_movie ? m_movie->lookup_bitmap_character(id) : nullptr;
}

character_def* sprite_definition::lookup_sound(int id)
{
    return m_movie ? m_movie->lookup_sound(id) : nullptr;
}

int sprite_definition::get_bitmap_mode() const
{
    return m_movie ? m_movie->get_bitmap_mode() : 0;
}

int sprite_definition::get_font_shape_mode() const
{
    return m_movie ? m_movie->get_font_shape_mode() : 0;
}

swf_string sprite_definition::url() const
{
    return m_movie ? m_movie->url() : swf_string();
}

bool sprite_definition::lookup_frame_label(const swf_string& label, int* frame)
{
    auto it = m_timeline->labels.find(label);
    if (it == m_timeline->labels.end()) {
        return false;
    }
    if (frame) {
        *frame = it->second;
    }
    return true;
}

void sprite_definition::label_loading_frame(const swf_string& label)
{
    const int frame = loaded_frame_count();
    if (frame >= frame_count) {
        return;
    }
    // Erase first so the new spelling of the label is the one kept.
    m_timeline->labels.erase(label);
    m_timeline->labels.emplace(label, frame);
}

void sprite_definition::append_frame_tag(execute_tag* tag)
{
    if (!tag) {
        return;
    }
    const int frame = loaded_frame_count();
    if (frame >= frame_count) {
        delete tag;
        return;
    }
    while (int(m_timeline->frames.size()) <= frame) {
        m_timeline->frames.emplace_back();
    }
    m_timeline->frames[size_t(frame)].push_back(tag);
}

bool sprite_definition::has_labels() const
{
    return !m_timeline->labels.empty();
}

} // namespace gameswf
