#pragma once

#include "gui/core/GUIFrame.h"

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
    int32_t getUserInfoUpdates() const { return userInfoUpdates_; }
    int32_t getLoginSteps() const { return loginSteps_; }
    bool wasFirstLogin() const { return firstLogin_; }
    int32_t getChannelUpdates() const { return channelUpdates_; }

private:
    std::shared_ptr<GUIRichChatEdit> input_;
    std::vector<std::string> addressees_;
    int32_t userInfoUpdates_ = 0;
    int32_t loginSteps_ = 0;
    bool firstLogin_ = false;
    int32_t channelUpdates_ = 0;
};
