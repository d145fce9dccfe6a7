#include "features/chat/ChatPanelRequests.h"

#include "core/RequestHook.h"

namespace ChatPanelRequests {
namespace {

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

} // namespace

void setCurrentChannelSource(std::function<int32_t()> source) { channelSource().set(std::move(source)); }

int32_t currentTabChannel() { return channelSource()(); }

void setMessageSink(std::function<void(const std::shared_ptr<ChatMessage>&)> sink)
{
    messageSink().set(std::move(sink));
}

void addMessage(const std::shared_ptr<ChatMessage>& message) { messageSink()(message); }

} // namespace ChatPanelRequests
