#include "player/ChatPanelRequests.h"

#include "core/RequestHook.h"
#include "data/World.h"
#include "player/UserVO.h"

namespace ChatPanelRequests {
namespace detail {

Panel*& installedPanel()
{
    static Panel* current = nullptr;
    return current;
}

RequestHook<int32_t()>& channelSource()
{
    static auto* hook = new RequestHook<int32_t()>;
    return *hook;
}

RequestHook<void(const std::shared_ptr<ChatMessage>&)>& messageSink()
{
    static auto* hook = new RequestHook<void(const std::shared_ptr<ChatMessage>&)>;
    return *hook;
}

} // namespace detail

void setPanel(Panel* panel) { detail::installedPanel() = panel; }

Panel* panel() { return detail::installedPanel(); }

void setCurrentChannelSource(std::function<int32_t()> source) { detail::channelSource().set(std::move(source)); }

int32_t currentTabChannel() { return detail::channelSource()(); }

void setMessageSink(std::function<void(const std::shared_ptr<ChatMessage>&)> sink)
{
    detail::messageSink().set(std::move(sink));
}

void addMessage(const std::shared_ptr<ChatMessage>& message)
{
    if (detail::messageSink().installed())
        detail::messageSink()(message);
    else
        World::instance().getUser().chat.addMessage(message);
}

} // namespace ChatPanelRequests
