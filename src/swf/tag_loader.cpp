#include "swf/tag_loader.h"

#include <array>
#include <atomic>
#include <mutex>

namespace gameswf {

namespace {

// Tag codes are the upper 10 bits of a record header.
constexpr int kTagCodeCount = 1024;

std::array<std::atomic<tag_loader>, kTagCodeCount>& loader_table()
{
    static std::array<std::atomic<tag_loader>, kTagCodeCount> table{};
    return table;
}

} // namespace

void register_tag_loader(int tag_code, tag_loader loader)
{
    if (tag_code < 0 || tag_code >= kTagCodeCount || !loader) {
        return;
    }
    tag_loader none = nullptr;
    loader_table()[size_t(tag_code)].compare_exchange_strong(none, loader);
}

tag_loader find_tag_loader(int tag_code)
{
    if (tag_code < 0 || tag_code >= kTagCodeCount) {
        return nullptr;
    }
    return loader_table()[size_t(tag_code)].load(std::memory_order_acquire);
}

void register_standard_tag_loaders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        register_movie_tag_loaders();
        register_frame_tag_loaders();
    });
}

} // namespace gameswf
