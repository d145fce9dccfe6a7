#pragma once

#include "data/ChatTabData.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GUIChannelTabPanel;
class GUIChatChannelTab;
class GUIRichChatEdit;

// A widget of the game screen ("chat").
class GUIChatPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIChatPanel> create();

    GUIChatPanel();

    void init_construct() override;

    // The row of channel tabs; its last entry is the "+" entry (tag -1).
    const std::shared_ptr<GUIChannelTabPanel>& getChannelTabs() const { return channelTabs_; }
    // The "+" entry stays while the row holds fewer entries than this.
    static constexpr size_t MaxTabs = 10;
    // Tag of the tab whose history the message list shows; -1 for none.
    int32_t currentTabTag = -1;

    // The standard tab set for the player into the empty row, then the "+"
    // entry; "chatTab#common" becomes current.
    void createDefaultTabs();
    // Removes the "+" entry, appends the tab built from the record and a new
    // "+" entry below MaxTabs entries.
    std::shared_ptr<GUIChatChannelTab> appendTab(ChatTabData record);
    // Appends a "+" entry when the row has none and holds fewer than MaxTabs.
    void appendNewTabEntry();
    // Removes one tab; the first tab becomes current when it was current;
    // stores the set.
    void removeTab(const std::shared_ptr<GUIChatChannelTab>& tab);
    // Stores the tab set as the custom data "chat".
    void saveTabs();
    // The fight tab "team"; null when it exists already. With autoSelect
    // the "+" entry moves behind it and it becomes current unless the
    // global setting "autoSelectTeamTab" is off.
    std::shared_ptr<GUIChatChannelTab> addTeamTab(bool autoSelect);
    // Adds (available) or removes the tab "chatTab#" + kind of a clan,
    // party or raid; removing first moves every ordinary tab's input channel
    // to what its mask allows now.
    void setGroupTab(const std::string& kind, bool available);
    // Model event 383 with "clan", "raid" or "party".
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    // Makes the tab the current one (its unread count cleared, its gear shown).
    void selectTab(const std::shared_ptr<GUIChatChannelTab>& tab);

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
    // The standard tab set is built when the row is still empty.
    void onUserInfo();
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
    std::shared_ptr<GUIChannelTabPanel> channelTabs_;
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
