#pragma once

#include <atomic>
#include <memory>

#include "swf/movie_definition_sub.h"
#include "swf/script/smart_ptr.h"
#include "swf/tag_loader.h"

namespace gameswf {

class tu_thread;

// One SWF movie read from a byte source: the header on the caller's thread,
// the tags on a loading thread of its own, frame by frame, into the tables
// below. Several roots may play it at once.
class movie_def_impl : public movie_definition_sub {
public:
    // The player version text ("$version", getVersion).
    static const char* player_version_text();

    // Makes the playing root of a movie. The display layer installs it.
    using root_maker = root* (*)(movie_def_impl* movie);
    static void set_root_maker(root_maker maker);

    // Decodes one bitmap tag of a bitmap reload (DefineBits, DefineBitsJPEG2,
    // DefineBitsJPEG3, DefineBitsLossless2) into the image of the bitmap the
    // movie already has under that id. The bitmap tags install it.
    static void set_bitmap_reloader(tag_loader reloader);
    static tag_loader bitmap_reloader();

    explicit movie_def_impl(const weak_ptr<player>& owner);
    ~movie_def_impl() override;

    // Reads the header and starts the loading thread; takes the source over
    // (it is closed and freed when loading ends). A source that is not a
    // SWF movie gives load_complete with the failed flag and no frames.
    void read(swf_file* source);
    // A second pass over the movie's bytes that decodes its bitmap tags again
    // into the bitmaps it already has. An earlier pass is stopped and joined
    // first; the frame lists keep their tags.
    void start_bitmap_reload(swf_file* source);
    // Stops the running pass after its current tag and waits for it.
    void stop_loading();
    // Waits up to timeout_ms for the running pass to end (at once when none
    // runs); answers whether it has ended.
    bool wait_until_loaded(int timeout_ms);

    // Whether ImportAssets may name this source: a relative name without
    // "..", a scheme or a drive.
    static bool is_importable_url(const swf_string& url);

    bool is_instance_of(int class_id) const override;
    void write_cache(swf_file* out, int options) override;
    void read_cache(swf_file* in) override;
    as_function* find_class_constructor(character* instance) override;

    int swf_version() const override;
    float pixel_width() const override;
    float pixel_height() const override;
    float frames_per_second() const override;
    root* make_root() override;
    void for_each_import_source(const import_source_visitor& visitor) override;
    int bitmap_count() const override;
    bitmap_info* bitmap_at(int index) const override;
    const frame_tags* tags_of_frame(int frame) const override;
    const frame_tags* init_actions_of_frame(int frame) const override;
    character_def* lookup_export(const swf_string& name) override;
    character_def* lookup_character(int id) override;
    bool lookup_frame_label(const swf_string& label, int* frame) override;
    void bind_symbol_class(int id, const swf_string& class_name) override;
    void put_scene_name(int frame_offset, const swf_string& name) override;
    void put_frame_label_name(int frame, const swf_string& label) override;
    void install_script_code(const swf_string& name, ref_counted* code) override;
    void define_character(int id, character_def* definition) override;
    void define_font(int id, character_def* font) override;
    character_def* lookup_font(int id) override;
    void collect_fonts(std::vector<smart_ptr<character_def>>* out) override;
    void append_frame_tag(execute_tag* tag) override;
    void append_init_action(int sprite_id, execute_tag* tag) override;
    void label_loading_frame(const swf_string& label) override;
    character_def* lookup_bitmap_character(int id) override;
    void define_bitmap_character(int id, character_def* definition) override;
    character_def* lookup_sound(int id) override;
    void define_sound(int id, character_def* sound) override;
    void put_export(const swf_string& name, character_def* object) override;
    void append_import(const swf_string& source_url, int id, const swf_string& symbol) override;
    void append_bitmap(bitmap_info* bitmap) override;
    int get_bitmap_mode() const override;
    int get_font_shape_mode() const override;
    bool loads_on_thread() const override;

    // Keeps a movie this one imported from alive as long as this one: the
    // imported definitions look their resources up in it.
    void keep_import_source(movie_definition* source);

    // Header values and progress.
    void frame_rect(float* x_min, float* x_max, float* y_min, float* y_max) const;
    uint32_t file_length() const { return file_end; }
    int32_t loaded_bytes() const { return loaded_length.load(std::memory_order_acquire); }
    bool is_load_complete() const { return load_complete.load(std::memory_order_acquire); }
    // Set with load_complete when the source was not a readable movie.
    bool load_failed() const { return failed.load(std::memory_order_acquire); }

    // The movie's script code block and the name of its DoABC tag.
    ref_counted* script_code() const;
    swf_string script_name() const;
    // The class name bound to a character id by SymbolClass (empty when none).
    swf_string symbol_class(int id) const;
    bool scene_name(int frame_offset, swf_string* name) const;
    bool frame_label_name(int frame, swf_string* label) const;

    // The library key the movie is known by (path and query).
    void set_url(const swf_string& url);
    swf_string url() const override;

    // Set by the host once the renderer has made the textures of the bitmaps.
    std::atomic<bool> textures_created{false};

private:
    struct tables;
    struct loading;

    static void read_tags_entry(void* self);
    static void reload_bitmaps_entry(void* self);
    void read_tags();
    void reload_bitmaps();
    // Steps 1 to 9 of reading: header and the three header records.
    bool read_header(swf_file* source);
    void finish_pass();
    bool tag_fits(swf_stream& in, uint32_t header_position);
    void log_failure(const char* reason) const;

    std::unique_ptr<tables> m_tables;
    std::unique_ptr<loading> m_loading;
    uint32_t file_end = 0;
    int version = 0;
    float frame_rate = 30.0f;
    std::atomic<int32_t> loaded_length{0};
    std::atomic<bool> load_complete{false};
    std::atomic<bool> failed{false};
    smart_ptr<tu_thread> loader_thread;
};

} // namespace gameswf
