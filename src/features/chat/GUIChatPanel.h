#pragma once

#include "data/ChatTabData.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIChannelTabPanel;
class GUIChatChannelTab;
class GUIChatUsersList;
class GUILabel;
class GUIListPanel;
class GUIRichChatEdit;
class GUISeparator;
class GUISprite;
class GUISpriteButton;
class GUITabPanel;

// The chat of the game screen ("chat"): channel tabs over the message list
// of the current tab, the users lists with their own tab row on the right,
// and the input bar along the bottom edge.
class GUIChatPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIChatPanel> create(int32_t width, int32_t height);

    GUIChatPanel(int32_t width, int32_t height);
    ~GUIChatPanel() override;

    void init_construct() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onOpen() override;
    void onClose() override;

    // ---- Layout and height
    // Places the message list, the users column, the separators and both
    // tab rows, bottomInset pixels free below the input bar; the same inset
    // again does nothing unless force is set.
    void layoutChat(int32_t bottomInset, bool force);
    // Resizes the panel at the parent's bottom-left corner and dispatches
    // Evt::ChatPanelHeight when the visible height (0 while closed) changed.
    void setChatHeight(int32_t height);
    // Shows the users list of that kind, hides the others.
    void showUsersList(int32_t kind);
    // The friends, raid and party lists exist exactly outside anonymous
    // battlegrounds.
    void updateUsersListTabs(bool force);

    // ---- Input bar
    void createChatInputPanel();
    // Channel icons, language flag and line width for the current tab; the
    // first call builds the line's button row.
    void updateInputChannels(const std::shared_ptr<GUIChatChannelTab>& tab);
    // The channels the input line of a tab with that mask offers, ascending.
    static std::vector<int32_t> availableInputChannels(int32_t mask);
    void setChatLanguage(int32_t language);
    // The minimize button: a third of the screen on the fight screen, else
    // the chat closes and its closed state is stored.
    void minimize();
    // The paste button: the line takes the focus and gets the clipboard text,
    // cut to what the line can still take.
    void paste();
    // The width of the input row of every panel of the process (665 until a
    // panel wider than its bar background was built); tests reset it.
    static int32_t inputRowWidth();
    static void resetInputRowWidth();
    static constexpr int32_t MaxInputLength = 200;

    // ---- Channel tabs
    const std::shared_ptr<GUIChannelTabPanel>& getChannelTabs() const { return channelTabs; }
    // The "+" entry stays while the row holds fewer entries than this.
    static constexpr size_t MaxTabs = 10;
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
    // Makes the tab the current one (its unread count cleared, its gear shown)
    // and refreshes the input bar for it.
    void selectTab(const std::shared_ptr<GUIChatChannelTab>& tab);

    // ---- Situational tabs
    // The fight tab "team"; null when it exists already.
    std::shared_ptr<GUIChatChannelTab> addTeamTab(bool autoSelect);
    // Adds (available) or removes the tab "chatTab#" + kind.
    void setGroupTab(const std::string& kind, bool available);
    // The users list of the kind with its tab (the present one when it exists).
    std::shared_ptr<GUIChatUsersList> addUsersListTab(const std::string& title, int32_t kind, bool select);
    void removeUsersListTab(int32_t kind);
    // The clan list (kind 4) while the player is in a clan outside anonymous
    // battlegrounds.
    void updateClanList();
    // The war list (kind 9) while the player's clan is at war outside
    // anonymous battlegrounds.
    void updateWarList();
    // A recipient box for the nick in the input line; every box takes the
    // private flag.
    void addRecipient(const std::string& nick, bool isPrivate);

    // ---- Kept by the main window
    void setLocked(bool locked) { locked_ = locked; }
    bool isLocked() const { return locked_; }
    int32_t getNormalHeight() const { return normalHeight; }
    void setNormalHeight(int32_t height) { normalHeight = height; }
    // The height of the tabs strip.
    int32_t getHeaderHeight() const;
    // The stored open state: in a fight the panel opens at a third of the
    // game screen's height; elsewhere it opens at its normal height when the
    // player left it open, and closes otherwise.
    void applyChatState(bool inFight);
    void setFightLayout(bool on) { fightLayout_ = on; }
    bool isFightLayout() const { return fightLayout_; }
    // The input line (Return and smiley links type into it).
    void setInput(std::shared_ptr<GUIRichChatEdit> input);
    const std::shared_ptr<GUIRichChatEdit>& getInput() const { return chatEdit; }
    // Bit 0: the input was typed into since the last send; bit 1: the
    // input is addressed privately.
    int32_t inputFlags = 0;
    // The players the input is addressed to, and whether privately.
    void addressInput(const std::vector<std::string>& nicks, bool privately);
    const std::vector<std::string>& getAddressees() const { return addressees_; }
    bool isAddressedPrivately() const { return (inputFlags & 2) != 0; }
    // The standard tab set is built when the row is still empty.
    void onUserInfo();
    void onFirstLogin(bool veryFirst) { firstLogin_ = firstLogin_ || veryFirst; ++loginSteps_; }
    void updateBattlegroundHidingAndChannels() { ++channelUpdates_; }
    int32_t getUserInfoUpdates() const { return userInfoUpdates_; }
    int32_t getLoginSteps() const { return loginSteps_; }
    bool wasFirstLogin() const { return firstLogin_; }
    int32_t getChannelUpdates() const { return channelUpdates_; }

    // ---- Members
    int32_t messageSpacing = 0;
    int32_t usersListWidth = 0;
    int32_t messagesHeight = 0;
    GUIFramePtr tabsBackground;
    std::shared_ptr<GUIChannelTabPanel> channelTabs;
    std::shared_ptr<GUITabPanel> usersTabs;
    std::shared_ptr<GUISpriteButton> minimizeButton;
    std::shared_ptr<GUISpriteButton> settingsButton;
    std::shared_ptr<GUILabel> clockLabel;
    std::shared_ptr<GUISprite> minimizeIcon;
    GUIFramePtr usersListsFrame;
    GUIFramePtr usersColumn;
    std::shared_ptr<GUIListPanel> messageList;
    GUIFramePtr inputPanel;
    GUIFramePtr channelIcons;
    std::shared_ptr<GUIRichChatEdit> chatEdit;
    std::shared_ptr<GUISprite> inputBackground;
    GUIFramePtr minimizeFrame;
    GUIFramePtr inputRow;
    int32_t currentUsersList = 0;
    std::map<int32_t, std::shared_ptr<GUIChatUsersList>> usersLists;
    std::shared_ptr<GUISeparator> channelSeparator;
    std::shared_ptr<GUISeparator> usersSeparator;
    std::string inputHint;
    int32_t currentTabTag = -1;
    bool inputFocused = false;
    int32_t layoutInset = -1;
    int32_t reportedHeight = 0;
    bool specialTabsHidden = false;
    int32_t normalHeight = 0;
    float saveDelay = 0.0f;
    int32_t pendingComplaintSeq = 0;
    std::string complaintText;
    std::map<int32_t, std::pair<GUIFramePtr, GUIFramePtr>> channelIconButtons;
    int32_t chatLanguage = 0;
    float clockCountdown = 0.0f;
    std::list<float> sentTimes;

private:
    bool locked_ = false;
    bool fightLayout_ = false;
    std::vector<std::string> addressees_;
    int32_t userInfoUpdates_ = 0;
    int32_t loginSteps_ = 0;
    bool firstLogin_ = false;
    int32_t channelUpdates_ = 0;
};
