#pragma once

#include "features/chat/ChatPanelRequests.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

// A widget of the game screen ("chat").
class GUIChatPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIChatPanel> create();

    GUIChatPanel();

    // One tab of the tab panel; the new-tab button carries the tag -1.
    struct Tab {
        int32_t tag = 0;
        ChatPanelRequests::ChatTabData data;
    };
    static constexpr int32_t NewTabTag = -1;
    // The tab panel holds this many tabs at most with the new-tab button.
    static constexpr size_t MaxTabs = 10;

    const std::vector<Tab>& getTabs() const { return tabs_; }
    void removeAllTabs();
    // Adds the tab (in its new-tab form the new-tab button) and returns its tag.
    int32_t addChannelTab(const ChatPanelRequests::ChatTabData& data, bool newTabForm);
    void removeChannelTab(int32_t tag);
    // The tab of the running fight ("Текущий бой": private and fight-team
    // channels).
    int32_t addFightTab();
    // The tabs a panel without stored tabs starts with.
    void addDefaultTabs();
    void selectTab(int32_t tag) { selectedTab_ = tag; }
    int32_t getSelectedTab() const { return selectedTab_; }
    void activateTab(int32_t tag) { activeTab_ = tag; }
    int32_t getActiveTab() const { return activeTab_; }

    // The lock toggle: a locked chat keeps its height.
    void setLocked(bool locked) { locked_ = locked; }
    bool isLocked() const { return locked_; }
    // The height the open panel takes outside fights, and its header's.
    int32_t getNormalHeight() const { return normalHeight_; }
    void setNormalHeight(int32_t height) { normalHeight_ = height; }
    int32_t getHeaderHeight() const { return headerHeight_; }

private:
    std::vector<Tab> tabs_;
    int32_t nextTag_ = 1;
    int32_t selectedTab_ = 0;
    int32_t activeTab_ = 0;
    bool locked_ = false;
    int32_t normalHeight_ = 0;
    int32_t headerHeight_ = 0;
};
