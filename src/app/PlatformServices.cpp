#include "app/PlatformServices.h"

#include "core/SafeFormat.h"
#include "platform/SystemInfo.h"
#include "platform/WindowAttention.h"

#include <cstdint>
#include <cstdio>
#include <mutex>

namespace platformservices_detail {

std::mutex& macLock()
{
    static std::mutex m;
    return m;
}

std::string& macCache()
{
    static std::string mac;
    return mac;
}

int32_t& badgeCounter()
{
    static int32_t counter = 0;
    return counter;
}

} // namespace platformservices_detail

std::string getMacAddress()
{
    std::lock_guard<std::mutex> lock(platformservices_detail::macLock());
    std::string& cache = platformservices_detail::macCache();
    if (!cache.empty())
        return cache;
    std::string mac = platform::readMacAddress();
    if (mac.empty())
        return "000000000000";
    cache = mac;
    return cache;
}

std::string getDeviceInfo()
{
    std::string info = platform::deviceModel();
    std::fprintf(stderr, "%s\n", info.c_str());
    for (const auto& screen : platform::screens())
        info += safeFormat("; %1%x%2%x%3%", screen.width, screen.height, screen.scale);
    return info;
}

void notifyDockBadge(const std::string& text)
{
    if (platform::isApplicationActive())
        return;
    int32_t& counter = platformservices_detail::badgeCounter();
    std::string label;
    // Wrapping arithmetic: a counter stepped past either end must not be
    // undefined behaviour.
    if (text == "+") {
        counter = int32_t(uint32_t(counter) + 1u);
        label = std::to_string(counter);
    } else if (text == "-") {
        counter = int32_t(uint32_t(counter) - 1u);
        label = std::to_string(counter);
    } else {
        label = text;
    }
    platform::setBadgeLabel(label);
    platform::requestAttention();
}

void clearDockBadge()
{
    platform::setBadgeLabel(std::string());
    platformservices_detail::badgeCounter() = 0;
}
