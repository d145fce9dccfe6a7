#pragma once

#include "data/ChatTabData.h"
#include "gui/lists/GUITab.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class ChatMessage;
class GUIChannelTabPanel;
class GUITabPanel;
class GUILabel;
class GUIChatChannelTab;
using GUIChatChannelTabPtr = std::shared_ptr<GUIChatChannelTab>;

// One tab of the chat panel's tab row: its own copy of its record, the
// channel the input line sends on while it is current, its message history
// and its unread counter mark. Content children: the two gear images
// (normal, pressed; hidden) and the title label; the fight tab has only the
// label, the "+" entry only its plus image.
class GUIChatChannelTab : public GUITab {
public:
    // The tag of the "+" entry.
    static constexpr int32_t NewTabTag = -1;

    // Builds the tab from the record (an empty id first gets a generated
    // "chatTab#" + server time id, made unique in the row) and appends it to
    // the row.
    static GUIChatChannelTabPtr create(GUIChannelTabPanel& row, ChatTabData& record, bool isNewTabButton);

    GUIChatChannelTab();
    ~GUIChatChannelTab() override;

    // The mark shows n when n > 0 and hides otherwise.
    void setUnreadCount(int32_t count);
    void clearMessages();
    void showGear(bool pressed);
    void hideGear();
    // The tab settings popup of this tab (not on the fight tab).
    void showSettingsPanel(bool withoutDelete, bool unused);

    ChatTabData data;
    int32_t inputChannel = 0;
    bool settingsOpen = false;
    std::deque<std::shared_ptr<ChatMessage>> messages;
    int32_t unreadCount = 0;
    GUIFramePtr unreadMark;
    std::shared_ptr<GUILabel> unreadLabel;

private:
    // Whether the tab has the gear images (a chat tab, not "+" nor fight tab).
    bool hasGear() const;
};

// The first chat tab of the row whose record id is the text; null when none.
GUIChatChannelTabPtr findChannelTab(const GUITabPanel& row, const std::string& id);
// Removes the tab and refreshes the row's visible range.
void removeChannelTab(GUITabPanel& row, const std::shared_ptr<GUITab>& tab);
// Hides the gear of every chat tab of the row, then shows it on the tab.
void selectChannelTabGear(const GUITabPanel& row, const GUIChatChannelTabPtr& tab, bool pressed);
