#include "player/WorldMapRequests.h"

#include "core/RequestHook.h"

namespace WorldMapRequests {
namespace {

RequestHook<bool(const std::string&)>& switches()
{
    static auto* hook = new RequestHook<bool(const std::string&)>;
    return *hook;
}

} // namespace

void setSwitchSource(std::function<bool(const std::string& name)> source) { switches().set(std::move(source)); }

bool isSwitchOn(const std::string& name) { return switches()(name); }

} // namespace WorldMapRequests
