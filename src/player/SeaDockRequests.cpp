#include "player/SeaDockRequests.h"

namespace SeaDockRequests {

namespace seadockrequests_detail {

std::function<std::string()>& source()
{
    static auto* current = new std::function<std::string()>;
    return *current;
}

} // namespace seadockrequests_detail

void setSelectedShipSource(std::function<std::string()> source)
{
    seadockrequests_detail::source() = std::move(source);
}

std::string selectedShipKey()
{
    std::function<std::string()> current = seadockrequests_detail::source();
    return current ? current() : std::string();
}

} // namespace SeaDockRequests
