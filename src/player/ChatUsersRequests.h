#pragma once

#include <functional>
#include <string>

class BaseUser;

// What the player model asks of the chat users panel's lists. The panel
// installs the source when it is built; without it no list exists.
namespace ChatUsersRequests {

// Kinds of list the panel may show.
constexpr int FriendsList = 1;
constexpr int RaidList = 2;
constexpr int PartyList = 3;

class List {
public:
    virtual ~List() = default;
    // Empties the provider's rows and the remembered selected user.
    virtual void clearRows() = 0;
    virtual void updateButtonsFrame() = 0;
    // Adds the row of a user and refreshes the list.
    virtual void addRow(const BaseUser& user) = 0;
    // Rebuilds the rows from the player model.
    virtual void refresh() = 0;
    // Removes the nick's row when present and refreshes the buttons frame.
    virtual void removeRow(const std::string& nick) = 0;
    // The provider shows, hides or updates the nick's row as its filter
    // wants; unknown nicks are ignored.
    virtual void setUserOnline(const std::string& nick, bool online) = 0;
    // Moves the leader mark from the remembered leader's row to the nick's
    // and sorts again.
    virtual void setLeader(const std::string& nick) = 0;
    // Applies the filter the player stored for the list's tab
    // ("playersTabsFilters").
    virtual void applyFilter() {}
};

// The panel's list of that kind; null when the panel shows none.
void setListSource(std::function<List*(int kind)> source);
List* getChatUsersList(int kind);

} // namespace ChatUsersRequests
