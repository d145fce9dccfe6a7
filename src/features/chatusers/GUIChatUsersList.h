#pragma once

#include "gui/core/GUIFrame.h"
#include "player/ChatUsersRequests.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BaseUser;
class GUIChatUsersList;
using GUIChatUsersListPtr = std::shared_ptr<GUIChatUsersList>;

// One list of players beside the chat's messages: 0 all players nearby,
// 1 friends, 2 raid, 3 party, 4 clan, 5 clan members on the map with the
// allied clans, 6 battleground members of one area, 7 and 8 party windows,
// 9 clan war. It keeps the nicks of its rows (at most MaxRows) and its area
// filter; the party and raid lists tell the chat whether their channel is
// open (Evt::ChatChannelsChanged) each time they are filled again.
class GUIChatUsersList : public GUIFrame, public ChatUsersRequests::List {
public:
    static constexpr size_t MaxRows = 1000;

    static GUIChatUsersListPtr create(int32_t kind);

    explicit GUIChatUsersList(int32_t kind);
    ~GUIChatUsersList() override;

    int32_t getKind() const { return kind_; }
    const std::vector<std::string>& getNicks() const { return nicks_; }
    int32_t getAreaFilter() const { return areaFilter_; }
    int32_t getFilterApplications() const { return filterApplications_; }

    // Applies the filter the player stored for this list.
    void applyFilter() override;
    // Only users of that area (0: all); the player's clan members and, for
    // kind 5, those of the allied clans.
    void fillClanList(int32_t areaId);

    static void updateFriendsList(GUIChatUsersList& list);
    static void updateRaidList(GUIChatUsersList& list);
    static void updatePartyList(GUIChatUsersList& list);

    // ChatUsersRequests::List
    void clearRows() override;
    void updateButtonsFrame() override {}
    void addRow(const BaseUser& user) override;
    void refresh() override;
    void removeRow(const std::string& nick) override;
    void setUserOnline(const std::string& nick, bool online) override;
    void setLeader(const std::string& nick) override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

private:
    void addNick(const std::string& nick);

    int32_t kind_ = 0;
    int32_t areaFilter_ = 0;
    int32_t filterApplications_ = 0;
    std::vector<std::string> nicks_;
};
