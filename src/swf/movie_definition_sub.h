#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "swf/movie_definition.h"

namespace gameswf {

// The frame bookkeeping shared by movies and sprites: the frame count, the
// frames read so far, the stop request, and the hand-over between a loading
// thread and the thread that plays the frames.
class movie_definition_sub : public movie_definition {
public:
    // Sprites nest at most this deep; deeper DefineSprite bodies are skipped.
    static constexpr int MAX_SPRITE_NESTING = 8;

    explicit movie_definition_sub(const weak_ptr<player>& owner);
    ~movie_definition_sub() override;

    int total_frames() const override { return frame_count; }

    // How deep this definition stands inside DefineSprite bodies (0 for a
    // movie).
    virtual int sprite_nesting() const { return 0; }

    // Counts one ShowFrame of the body being read. The count stops at the
    // frame count: tags after the last declared frame are dropped. Wakes a
    // thread waiting for the frame.
    void count_loaded_frame();
    int loaded_frame_count() const { return loaded_frames.load(std::memory_order_acquire); }

    // Blocks until frame n has been read or no loading pass is running (the
    // pass ended short of it, was stopped or failed); answers whether the
    // frame was read. Returns at once for a definition that does not load on
    // a thread.
    bool wait_for_frame(int frame);

    int stream_sound_id = -1;
    int stream_sound_format = 0;
    int stream_start_frame = -1;
    // Written by the loading thread, read by the host while it draws.
    std::atomic<bool> uses_as3{false};
    int frame_count = 0;
    std::atomic<int> loaded_frames{0};
    std::condition_variable frame_loaded;
    std::mutex frame_mutex;
    std::atomic<bool> load_stop{false};

protected:
    // A loading pass starts and ends under frame_mutex; the end wakes every
    // waiter so nobody waits for a frame that will never be read.
    void begin_loading_pass();
    void end_loading_pass();
    bool loading_pass_running = false;
};

} // namespace gameswf
