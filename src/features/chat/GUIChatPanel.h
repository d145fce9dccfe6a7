#pragma once

#include "gui/core/GUIFrame.h"
#include "player/ChatPanelRequests.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GUIRichChatEdit;

// A widget of the game screen ("chat").
class GUIChatPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIChatPanel> create();

    GUIChatPanel();

    // One tab of the tab panel; the new-tab button carries the tag -1.
    struct Tab {
        int32_t tag = 0;
        ChatTabData data;
    };
    static constexpr int32_t NewTabTag = -1;
    // The tab panel holds this many tabs at most with the new-tab button.
    static constexpr size_t MaxTabs = 10;

    const std::vector<Tab>& getTabs() const { return tabs_; }
    void removeAllTabs();
    // Adds the tab (in its new-tab form the new-tab button) and returns its tag.
    int32_t addChannelTab(const ChatTabData& data, bool newTabForm);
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
    // The stored open state: in a fight the panel opens at a third of the
    // game screen's height; elsewhere it opens at its normal height when the
    // player left it open, and closes otherwise.
    void applyChatState(bool inFight);
    // The fight screen's layout of the panel (on) or the location's (off).
    void setFightLayout(bool on) { fightLayout_ = on; }
    bool isFightLayout() const { return fightLayout_; }

    // The input line of the chat (Return and smiley links type into it).
    void setInput(std::shared_ptr<GUIRichChatEdit> input) { input_ = std::move(input); }
    const std::shared_ptr<GUIRichChatEdit>& getInput() const { return input_; }
    // Bit 0: the input was typed into since the last send; bit 1: the
    // input is addressed privately.
    int32_t inputFlags = 0;
    // The players the input is addressed to, and whether privately.
    void addressInput(const std::vector<std::string>& nicks, bool privately);
    const std::vector<std::string>& getAddressees() const { return addressees_; }
    bool isAddressedPrivately() const { return (inputFlags & 2) != 0; }

    // The selected player's strip is made again.
    void onUserInfo() { ++userInfoUpdates_; }
    // The player entered the game (veryFirst: for the first time ever).
    void onFirstLogin(bool veryFirst) { firstLogin_ = firstLogin_ || veryFirst; ++loginSteps_; }
    // The interface hiding of battlegrounds and the channels follow the player.
    void updateBattlegroundHidingAndChannels() { ++channelUpdates_; }
    // The interface hiding of battlegrounds alone (force: even when the
    // hiding state did not change), and the clan and clan-war tabs.
    void updateBattlegroundHiding(bool force) { ++hidingUpdates_; lastHidingForced_ = force; }
    void updateClanTab() { ++clanTabUpdates_; }
    void updateClanWarTab() { ++clanWarTabUpdates_; }
    int32_t getHidingUpdates() const { return hidingUpdates_; }
    bool wasLastHidingForced() const { return lastHidingForced_; }
    int32_t getClanTabUpdates() const { return clanTabUpdates_; }
    int32_t getClanWarTabUpdates() const { return clanWarTabUpdates_; }
    int32_t getUserInfoUpdates() const { return userInfoUpdates_; }
    int32_t getLoginSteps() const { return loginSteps_; }
    bool wasFirstLogin() const { return firstLogin_; }
    int32_t getChannelUpdates() const { return channelUpdates_; }

private:
    std::vector<Tab> tabs_;
    int32_t nextTag_ = 1;
    int32_t selectedTab_ = 0;
    int32_t activeTab_ = 0;
    bool locked_ = false;
    bool fightLayout_ = false;
    int32_t normalHeight_ = 0;
    int32_t headerHeight_ = 0;
    std::shared_ptr<GUIRichChatEdit> input_;
    std::vector<std::string> addressees_;
    int32_t userInfoUpdates_ = 0;
    int32_t loginSteps_ = 0;
    bool firstLogin_ = false;
    int32_t channelUpdates_ = 0;
    int32_t hidingUpdates_ = 0;
    bool lastHidingForced_ = false;
    int32_t clanTabUpdates_ = 0;
    int32_t clanWarTabUpdates_ = 0;
};
