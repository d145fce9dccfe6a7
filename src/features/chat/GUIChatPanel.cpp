#include "features/chat/GUIChatPanel.h"

#include "app/Locale.h"
#include "data/ChatChannel.h"
#include "data/World.h"
#include "gui/text/GUIRichChatEdit.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <algorithm>

std::shared_ptr<GUIChatPanel> GUIChatPanel::create()
{
    auto widget = std::make_shared<GUIChatPanel>();
    widget->init_construct();
    return widget;
}

GUIChatPanel::GUIChatPanel()
{
    setName("chat");
}

void GUIChatPanel::applyChatState(bool inFight)
{
    World& world = World::instance();
    if (!inFight && !world.getUser().chatState) {
        close();
        return;
    }
    int32_t height = normalHeight_;
    if (inFight)
        if (const auto& gui = world.getMainGui())
            height = gui->getHeight() / 3;
    if (height > 0)
        setSize(getWidth(), height);
    open();
}

void GUIChatPanel::removeAllTabs()
{
    tabs_.clear();
    selectedTab_ = 0;
    activeTab_ = 0;
}

int32_t GUIChatPanel::addChannelTab(const ChatTabData& data, bool newTabForm)
{
    const int32_t tag = newTabForm ? NewTabTag : nextTag_++;
    tabs_.push_back(Tab{tag, data});
    return tag;
}

void GUIChatPanel::removeChannelTab(int32_t tag)
{
    for (auto it = tabs_.begin(); it != tabs_.end(); ++it)
        if (it->tag == tag) {
            tabs_.erase(it);
            return;
        }
}

int32_t GUIChatPanel::addFightTab()
{
    const World& world = World::instance();
    ChatTabData data;
    data.setTitle(localizeText("Текущий бой"));
    for (const char* name : {"user", "fightTeam"})
        if (const ChatChannel* channel = world.getChatChannelByName(name))
            data.setMask(data.getMask() | channel->bit());
    return addChannelTab(data, false);
}

void GUIChatPanel::addDefaultTabs()
{
    // The panel's own tab set comes with its channel tabs; none yet.
}

void GUIChatPanel::addressInput(const std::vector<std::string>& nicks, bool privately)
{
    // A chat line names a bounded number of players.
    addressees_.assign(nicks.begin(), nicks.begin() + std::min<size_t>(nicks.size(), 100));
    inputFlags = privately ? (inputFlags | 2) : (inputFlags & ~2);
}
