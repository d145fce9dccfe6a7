#include "player/MountsPageRequests.h"

namespace MountsPageRequests {

namespace mountspagerequests_detail {

std::function<int32_t()>& source()
{
    static auto* current = new std::function<int32_t()>;
    return *current;
}

} // namespace mountspagerequests_detail

void setSelectedMountSource(std::function<int32_t()> source)
{
    mountspagerequests_detail::source() = std::move(source);
}

int32_t selectedMountId()
{
    std::function<int32_t()> current = mountspagerequests_detail::source();
    return current ? current() : 0;
}

} // namespace MountsPageRequests
