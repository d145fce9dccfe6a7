#include "swf/movie_def_impl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "swf/bitmap_info.h"
#include "swf/display/execute_tag.h"
#include "swf/swf_file.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"
#include "swf/text/rect.h"
#include "swf/tu_thread.h"

namespace gameswf {

namespace {

std::atomic<movie_def_impl::root_maker> s_root_maker{nullptr};
std::atomic<tag_loader> s_bitmap_reloader{nullptr};

constexpr uint32_t kMovieSignatureFws = 'F' | ('W' << 8) | ('S' << 16);
constexpr uint32_t kMovieSignatureCws = 'C' | ('W' << 8) | ('S' << 16);
constexpr int kMovieShowFrameCode = 1;
constexpr int kMovieEndCode = 0;

const movie_definition::frame_tags& movie_empty_frame_tags()
{
    static const movie_definition::frame_tags empty;
    return empty;
}

using movie_label_map = std::unordered_map<swf_string, int, swf_string_hash_nocase, swf_string_equal_nocase>;
using movie_export_map =
    std::unordered_map<swf_string, smart_ptr<character_def>, swf_string_hash_nocase, swf_string_equal_nocase>;

// Adds under a key unless the key is taken (the first entry stays).
template <class Map, class Key, class Value>
void movie_insert_first(Map& map, const Key& key, const Value& value)
{
    map.emplace(key, value);
}

} // namespace

// The definition's tables. Every insert and lookup holds the mutex: the
// loading thread adds while the main thread looks up.
struct movie_def_impl::tables {
    mutable std::mutex mutex;
    std::map<int, smart_ptr<character_def>> characters;
    std::map<int, smart_ptr<character_def>> fonts;
    std::map<int, smart_ptr<character_def>> bitmap_characters;
    std::map<int, smart_ptr<character_def>> sounds;
    // One list per frame, grown as frames are read (never past the frame
    // count); a deque keeps earlier lists in place while later ones are added.
    std::deque<frame_tags> frames;
    std::deque<frame_tags> init_actions;
    movie_label_map frame_labels;
    movie_export_map exports;
    struct import_record {
        swf_string source_url;
        int id;
        swf_string symbol;
    };
    std::vector<import_record> imports;
    std::vector<smart_ptr<movie_definition>> import_sources;
    std::vector<smart_ptr<bitmap_info>> bitmaps;
    swf_string script_name;
    smart_ptr<ref_counted> script_code;
    std::map<int, swf_string> symbol_classes;
    std::map<int, swf_string> scene_names;
    std::map<int, swf_string> frame_label_names;
    swf_string url;

    ~tables()
    {
        for (auto* list : {&frames, &init_actions}) {
            for (auto& frame : *list) {
                for (execute_tag* tag : frame) {
                    delete tag;
                }
            }
        }
    }
};

// What a pass reads from: owned while the pass runs, released at its end.
struct movie_def_impl::loading {
    swf_file* origin_file = nullptr;
    swf_file* inflater = nullptr;
    std::unique_ptr<swf_stream> stream;
    float frame_rect[4] = {0, 0, 0, 0};

    void release()
    {
        stream.reset();
        for (swf_file** file : {&inflater, &origin_file}) {
            if (*file) {
                (*file)->close();
                delete *file;
                *file = nullptr;
            }
        }
    }
    ~loading() { release(); }
};

const char* movie_def_impl::player_version_text()
{
    return "LINUX \"Mar 22 2024\" \"12:51:35\"";
}

void movie_def_impl::set_bitmap_reloader(tag_loader reloader)
{
    s_bitmap_reloader.store(reloader);
}

tag_loader movie_def_impl::bitmap_reloader()
{
    return s_bitmap_reloader.load();
}

void movie_def_impl::set_root_maker(root_maker maker)
{
    s_root_maker.store(maker);
}

movie_def_impl::movie_def_impl(const weak_ptr<player>& owner)
    : movie_definition_sub(owner), m_tables(new tables), m_loading(new loading)
{
}

movie_def_impl::~movie_def_impl()
{
    stop_loading();
    loader_thread = nullptr;
    m_loading.reset();
    m_tables.reset();
}

void movie_def_impl::stop_loading()
{
    if (!loader_thread) {
        return;
    }
    load_stop.store(true);
    loader_thread->join();
    load_stop.store(false);
}

bool movie_def_impl::wait_until_loaded(int timeout_ms)
{
    std::unique_lock<std::mutex> lock(frame_mutex);
    return frame_loaded.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return !loading_pass_running; });
}

bool movie_def_impl::is_importable_url(const swf_string& url)
{
    const std::string_view name = url.view();
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    return name.find("..") == std::string_view::npos;
}

bool movie_def_impl::read_header(swf_file* source)
{
    m_loading->release();
    m_loading->origin_file = source;
    if (!source || source->get_error() != swf_file::k_no_error) {
        return false;
    }
    const uint32_t start = uint32_t(source->tell());
    const uint32_t signature = source->read_le32();
    const uint32_t length = source->read_le32();
    file_end = start + length;
    version = int(signature >> 24);
    const uint32_t kind = signature & 0x00FFFFFFu;
    if (kind != kMovieSignatureFws && kind != kMovieSignatureCws) {
        return false;
    }
    swf_file* body = source;
    if (kind == kMovieSignatureCws) {
        // The body inflates to at most the declared length less the header,
        // and never more than the inflater's own ceiling.
        const int64_t declared = length >= 8 ? int64_t(length) - 8 : 0;
        m_loading->inflater = make_inflater(source, std::min<int64_t>(declared, k_max_inflated_bytes));
        body = m_loading->inflater;
        file_end = uint32_t(declared);
    }
    m_loading->stream.reset(new swf_stream(body));
    swf_stream& in = *m_loading->stream;
    rect frame;
    load_rect(&frame, &in);
    m_loading->frame_rect[0] = frame.m_x_min;
    m_loading->frame_rect[1] = frame.m_x_max;
    m_loading->frame_rect[2] = frame.m_y_min;
    m_loading->frame_rect[3] = frame.m_y_max;
    in.align();
    frame_rate = float(in.read_u16()) * 0.00390625f;
    in.align();
    const int count = in.read_u16();
    frame_count = count == 0 ? 1 : count;
    return true;
}

void movie_def_impl::read(swf_file* source)
{
    stop_loading();
    loader_thread = nullptr;
    load_complete.store(false);
    failed.store(false);
    begin_loading_pass();
    if (!read_header(source)) {
        log_failure("not a SWF movie");
        failed.store(true);
        frame_count = 0;
        finish_pass();
        return;
    }
    loader_thread = new tu_thread(&movie_def_impl::read_tags_entry, this);
}

void movie_def_impl::start_bitmap_reload(swf_file* source)
{
    // The earlier pass ends before this one replaces its readers.
    stop_loading();
    loader_thread = nullptr;
    load_complete.store(false);
    textures_created.store(false);
    const int frames = frame_count;
    begin_loading_pass();
    if (!read_header(source)) {
        log_failure("bitmap reload: not a SWF movie");
        frame_count = frames;
        finish_pass();
        return;
    }
    // The frame lists keep their tags and their count.
    frame_count = frames;
    loader_thread = new tu_thread(&movie_def_impl::reload_bitmaps_entry, this);
}

void movie_def_impl::read_tags_entry(void* self)
{
    static_cast<movie_def_impl*>(self)->read_tags();
}

void movie_def_impl::reload_bitmaps_entry(void* self)
{
    static_cast<movie_def_impl*>(self)->reload_bitmaps();
}

bool movie_def_impl::tag_fits(swf_stream& in, uint32_t header_position)
{
    // A header the source could not give (the source ended) or a tag running
    // past the movie's end ends the pass as the movie's end does.
    if (uint32_t(in.get_position()) < header_position + 2) {
        log_failure("the source ends before the movie's end");
        return false;
    }
    if (in.get_declared_tag_end_position() > int64_t(file_end)) {
        log_failure("a tag runs past the movie's end");
        return false;
    }
    return true;
}

void movie_def_impl::read_tags()
{
    swf_stream& in = *m_loading->stream;
    while (!load_stop.load()) {
        const uint32_t position = uint32_t(in.get_position());
        if (position >= file_end) {
            break;
        }
        const int code = in.open_tag();
        if (!tag_fits(in, position)) {
            in.close_tag();
            break;
        }
        if (code == kMovieShowFrameCode) {
            count_loaded_frame();
        } else if (tag_loader loader = find_tag_loader(code)) {
            loader(&in, code, this);
        }
        in.close_tag();
        if (code == kMovieEndCode && uint32_t(in.get_position()) != file_end) {
            break;
        }
        loaded_length.store(in.get_position(), std::memory_order_release);
    }
    finish_pass();
}

void movie_def_impl::reload_bitmaps()
{
    swf_stream& in = *m_loading->stream;
    while (!load_stop.load()) {
        const uint32_t position = uint32_t(in.get_position());
        if (position >= file_end) {
            break;
        }
        const int code = in.open_tag();
        if (!tag_fits(in, position)) {
            in.close_tag();
            break;
        }
        // Only the bitmap tags are read again; everything else (End too) is
        // passed over.
        if (code == 6 || code == 21 || code == 35 || code == 36) {
            if (tag_loader reloader = s_bitmap_reloader.load()) {
                reloader(&in, code, this);
            }
        }
        in.close_tag();
        loaded_length.store(in.get_position(), std::memory_order_release);
    }
    finish_pass();
}

void movie_def_impl::log_failure(const char* reason) const
{
    std::fprintf(stderr, "SWF movie \"%.200s\": %s\n", url().c_str(), reason);
}

void movie_def_impl::finish_pass()
{
    m_loading->release();
    load_complete.store(true, std::memory_order_release);
    end_loading_pass();
}

bool movie_def_impl::is_instance_of(int class_id) const
{
    return class_id == MOVIE_DEFINITION || movie_definition_sub::is_instance_of(class_id);
}

void movie_def_impl::write_cache(swf_file* out, int options)
{
    if (!out) {
        return;
    }
    const uint8_t header[4] = {'g', 's', 'c', 6};
    out->write(header, 4);
    std::vector<std::pair<int, smart_ptr<character_def>>> characters;
    {
        std::lock_guard<std::mutex> lock(m_tables->mutex);
        characters.assign(m_tables->characters.begin(), m_tables->characters.end());
    }
    for (auto& entry : characters) {
        const uint8_t id[2] = {uint8_t(entry.first & 0xFF), uint8_t((entry.first >> 8) & 0xFF)};
        out->write(id, 2);
        entry.second->write_cache(out, options);
    }
    const uint8_t end[2] = {0xFF, 0xFF};
    out->write(end, 2);
}

void movie_def_impl::read_cache(swf_file* in)
{
    if (!in) {
        return;
    }
    uint8_t header[4] = {0, 0, 0, 0};
    in->read(header, 4);
    if (header[0] != 'g' || header[1] != 's' || header[2] != 'c' || header[3] != 6 ||
        in->get_error() != swf_file::k_no_error) {
        return;
    }
    while (in->get_error() == swf_file::k_no_error && !in->at_end()) {
        const int16_t id = int16_t(in->read_le16());
        if (id == -1) {
            break;
        }
        character_def* definition = lookup_character(id);
        if (!definition) {
            break;
        }
        definition->read_cache(in);
    }
}

as_function* movie_def_impl::find_class_constructor(character*)
{
    // Classes come from the movie's ActionScript 3 block through the script
    // engine; a movie without one binds nothing.
    return nullptr;
}

int movie_def_impl::swf_version() const
{
    return version;
}

float movie_def_impl::pixel_width() const
{
    return std::ceil((m_loading->frame_rect[1] - m_loading->frame_rect[0]) / 20.0f);
}

float movie_def_impl::pixel_height() const
{
    return std::ceil((m_loading->frame_rect[3] - m_loading->frame_rect[2]) / 20.0f);
}

void movie_def_impl::frame_rect(float* x_min, float* x_max, float* y_min, float* y_max) const
{
    *x_min = m_loading->frame_rect[0];
    *x_max = m_loading->frame_rect[1];
    *y_min = m_loading->frame_rect[2];
    *y_max = m_loading->frame_rect[3];
}

float movie_def_impl::frames_per_second() const
{
    return frame_rate;
}

root* movie_def_impl::make_root()
{
    root_maker maker = s_root_maker.load();
    return maker ? maker(this) : nullptr;
}

void movie_def_impl::for_each_import_source(const import_source_visitor& visitor)
{
    std::vector<swf_string> sources;
    {
        std::lock_guard<std::mutex> lock(m_tables->mutex);
        for (const auto& record : m_tables->imports) {
            bool seen = false;
            for (const swf_string& url : sources) {
                seen = seen || swf_string::equals_nocase(url.view(), record.source_url.view());
            }
            if (!seen) {
                sources.push_back(record.source_url);
            }
        }
    }
    for (const swf_string& url : sources) {
        visitor(url);
    }
}

int movie_def_impl::bitmap_count() const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    return int(m_tables->bitmaps.size());
}

bitmap_info* movie_def_impl::bitmap_at(int index) const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    if (index < 0 || index >= int(m_tables->bitmaps.size())) {
        return nullptr;
    }
    return m_tables->bitmaps[size_t(index)].get();
}

const movie_definition::frame_tags* movie_def_impl::tags_of_frame(int frame) const
{
    if (frame < 0 || frame >= frame_count) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    // A frame still being read is not handed out while its list grows.
    if (frame >= int(m_tables->frames.size()) || (!is_load_complete() && frame >= loaded_frame_count())) {
        return &movie_empty_frame_tags();
    }
    return &m_tables->frames[size_t(frame)];
}

const movie_definition::frame_tags* movie_def_impl::init_actions_of_frame(int frame) const
{
    if (frame < 0 || frame >= frame_count) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    if (frame >= int(m_tables->init_actions.size()) || (!is_load_complete() && frame >= loaded_frame_count())) {
        return &movie_empty_frame_tags();
    }
    return &m_tables->init_actions[size_t(frame)];
}

character_def* movie_def_impl::lookup_export(const swf_string& name)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    auto it = m_tables->exports.find(name);
    return it == m_tables->exports.end() ? nullptr : it->second.get();
}

namespace {
character_def* movie_find_in(std::mutex& mutex, const std::map<int, smart_ptr<character_def>>& map, int id)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

// Adopts a definition (a new one nobody holds yet is freed when the id is
// taken); the first definition under an id stays.
void movie_define_in(std::mutex& mutex, std::map<int, smart_ptr<character_def>>& map, int id, character_def* definition)
{
    std::lock_guard<std::mutex> lock(mutex);
    smart_ptr<character_def> held(definition);
    if (definition) {
        map.emplace(id, held);
    }
}
} // namespace

character_def* movie_def_impl::lookup_character(int id)
{
    return movie_find_in(m_tables->mutex, m_tables->characters, id);
}

bool movie_def_impl::lookup_frame_label(const swf_string& label, int* frame)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    auto it = m_tables->frame_labels.find(label);
    if (it == m_tables->frame_labels.end()) {
        return false;
    }
    if (frame) {
        *frame = it->second;
    }
    return true;
}

void movie_def_impl::bind_symbol_class(int id, const swf_string& class_name)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    movie_insert_first(m_tables->symbol_classes, id, class_name);
}

void movie_def_impl::put_scene_name(int frame_offset, const swf_string& name)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    movie_insert_first(m_tables->scene_names, frame_offset, name);
}

void movie_def_impl::put_frame_label_name(int frame, const swf_string& label)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    movie_insert_first(m_tables->frame_label_names, frame, label);
}

void movie_def_impl::install_script_code(const swf_string& name, ref_counted* code)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    smart_ptr<ref_counted> held(code);
    m_tables->script_code = held;
    m_tables->script_name = name;
}

void movie_def_impl::define_character(int id, character_def* definition)
{
    movie_define_in(m_tables->mutex, m_tables->characters, id, definition);
}

void movie_def_impl::define_font(int id, character_def* font)
{
    movie_define_in(m_tables->mutex, m_tables->fonts, id, font);
}

character_def* movie_def_impl::lookup_font(int id)
{
    return movie_find_in(m_tables->mutex, m_tables->fonts, id);
}

void movie_def_impl::collect_fonts(std::vector<smart_ptr<character_def>>* out)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    for (const auto& entry : m_tables->fonts) {
        out->push_back(entry.second);
    }
}

namespace {
// Appends to the list of the frame being read; a frame beyond the count has
// no list and its tag is dropped.
void movie_append_to_frame(std::mutex& mutex, std::deque<movie_definition::frame_tags>& frames, int frame, int count,
                     execute_tag* tag)
{
    if (!tag) {
        return;
    }
    if (frame < 0 || frame >= count) {
        delete tag;
        return;
    }
    std::lock_guard<std::mutex> lock(mutex);
    while (int(frames.size()) <= frame) {
        frames.emplace_back();
    }
    frames[size_t(frame)].push_back(tag);
}
} // namespace

void movie_def_impl::append_frame_tag(execute_tag* tag)
{
    movie_append_to_frame(m_tables->mutex, m_tables->frames, loaded_frame_count(), frame_count, tag);
}

void movie_def_impl::append_init_action(int, execute_tag* tag)
{
    movie_append_to_frame(m_tables->mutex, m_tables->init_actions, loaded_frame_count(), frame_count, tag);
}

void movie_def_impl::label_loading_frame(const swf_string& label)
{
    const int frame = loaded_frame_count();
    if (frame >= frame_count) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    movie_insert_first(m_tables->frame_labels, label, frame);
}

character_def* movie_def_impl::lookup_bitmap_character(int id)
{
    return movie_find_in(m_tables->mutex, m_tables->bitmap_characters, id);
}

void movie_def_impl::define_bitmap_character(int id, character_def* definition)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    smart_ptr<character_def> held(definition);
    if (!definition) {
        return;
    }
    m_tables->bitmap_characters.emplace(id, held);
    m_tables->bitmaps.emplace_back(definition->get_bitmap_info());
}

character_def* movie_def_impl::lookup_sound(int id)
{
    return movie_find_in(m_tables->mutex, m_tables->sounds, id);
}

void movie_def_impl::define_sound(int id, character_def* sound)
{
    movie_define_in(m_tables->mutex, m_tables->sounds, id, sound);
}

void movie_def_impl::put_export(const swf_string& name, character_def* object)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    m_tables->exports[name] = object;
}

void movie_def_impl::append_import(const swf_string& source_url, int id, const swf_string& symbol)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    m_tables->imports.push_back({source_url, id, symbol});
}

void movie_def_impl::keep_import_source(movie_definition* source)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    for (const auto& kept : m_tables->import_sources) {
        if (kept.get() == source) {
            return;
        }
    }
    m_tables->import_sources.emplace_back(source);
}

void movie_def_impl::append_bitmap(bitmap_info* bitmap)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    m_tables->bitmaps.emplace_back(bitmap);
}

int movie_def_impl::get_bitmap_mode() const
{
    return 0;
}

int movie_def_impl::get_font_shape_mode() const
{
    return 0;
}

bool movie_def_impl::loads_on_thread() const
{
    return loader_thread != nullptr;
}

ref_counted* movie_def_impl::script_code() const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    return m_tables->script_code.get();
}

swf_string movie_def_impl::script_name() const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    return m_tables->script_name;
}

swf_string movie_def_impl::symbol_class(int id) const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    auto it = m_tables->symbol_classes.find(id);
    return it == m_tables->symbol_classes.end() ? swf_string() : it->second;
}

bool movie_def_impl::scene_name(int frame_offset, swf_string* name) const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    auto it = m_tables->scene_names.find(frame_offset);
    if (it == m_tables->scene_names.end()) {
        return false;
    }
    *name = it->second;
    return true;
}

bool movie_def_impl::frame_label_name(int frame, swf_string* label) const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    auto it = m_tables->frame_label_names.find(frame);
    if (it == m_tables->frame_label_names.end()) {
        return false;
    }
    *label = it->second;
    return true;
}

void movie_def_impl::set_url(const swf_string& url)
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    m_tables->url = url;
}

swf_string movie_def_impl::url() const
{
    std::lock_guard<std::mutex> lock(m_tables->mutex);
    return m_tables->url;
}

} // namespace gameswf
