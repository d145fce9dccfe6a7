#include "swf/movie_definition_sub.h"

namespace gameswf {

movie_definition_sub::movie_definition_sub(const weak_ptr<player>& owner) : movie_definition(owner) {}

movie_definition_sub::~movie_definition_sub()
{
    load_stop.store(true);
}

void movie_definition_sub::count_loaded_frame()
{
    {
        std::lock_guard<std::mutex> lock(frame_mutex);
        int loaded = loaded_frames.load(std::memory_order_relaxed);
        if (loaded < frame_count) {
            loaded_frames.store(loaded + 1, std::memory_order_release);
        }
    }
    frame_loaded.notify_all();
}

bool movie_definition_sub::wait_for_frame(int frame)
{
    if (!loads_on_thread()) {
        return frame < loaded_frame_count();
    }
    std::unique_lock<std::mutex> lock(frame_mutex);
    frame_loaded.wait(lock, [&] { return frame < loaded_frames.load() || !loading_pass_running; });
    return frame < loaded_frames.load();
}

void movie_definition_sub::begin_loading_pass()
{
    std::lock_guard<std::mutex> lock(frame_mutex);
    loading_pass_running = true;
}

void movie_definition_sub::end_loading_pass()
{
    {
        std::lock_guard<std::mutex> lock(frame_mutex);
        loading_pass_running = false;
    }
    frame_loaded.notify_all();
}

} // namespace gameswf
