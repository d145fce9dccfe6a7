#include "swf/tag_loader.h"

#include <array>
#include <atomic>
#include <mutex>

#include "swf/script/player.h"

namespace gameswf {

namespace {

// Tag codes are the upper 10 bits of a record header.
constexpr int kTagLoaderCodeCount = 1024;

std::array<std::atomic<tag_loader>, kTagLoaderCodeCount>& loader_table()
{
    static std::array<std::atomic<tag_loader>, kTagLoaderCodeCount> table{};
    return table;
}

} // namespace

void register_tag_loader(int tag_code, tag_loader loader)
{
    if (tag_code < 0 || tag_code >= kTagLoaderCodeCount || !loader) {
        return;
    }
    tag_loader none = nullptr;
    loader_table()[size_t(tag_code)].compare_exchange_strong(none, loader);
}

tag_loader find_tag_loader(int tag_code)
{
    if (tag_code < 0 || tag_code >= kTagLoaderCodeCount) {
        return nullptr;
    }
    return loader_table()[size_t(tag_code)].load(std::memory_order_acquire);
}

namespace {
std::mutex s_standard_loaders_mutex;
bool s_standard_loaders_registered = false;
} // namespace

void register_standard_tag_loaders()
{
    std::lock_guard<std::mutex> lock(s_standard_loaders_mutex);
    if (s_standard_loaders_registered) {
        return;
    }
    s_standard_loaders_registered = true;
    register_movie_tag_loaders();
    register_frame_tag_loaders();
    // The last player to go empties the table; the next movie fills it again.
    player::register_shared_state_cleanup(&clear_tag_loaders);
}

void clear_tag_loaders()
{
    std::lock_guard<std::mutex> lock(s_standard_loaders_mutex);
    for (auto& entry : loader_table()) {
        entry.store(nullptr);
    }
    s_standard_loaders_registered = false;
}

} // namespace gameswf
