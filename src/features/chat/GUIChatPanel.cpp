#include "features/chat/GUIChatPanel.h"

#include "gui/text/GUIRichChatEdit.h"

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

void GUIChatPanel::addressInput(const std::vector<std::string>& nicks, bool privately)
{
    // A chat line names a bounded number of players.
    addressees_.assign(nicks.begin(), nicks.begin() + std::min<size_t>(nicks.size(), 100));
    inputFlags = privately ? (inputFlags | 2) : (inputFlags & ~2);
}
