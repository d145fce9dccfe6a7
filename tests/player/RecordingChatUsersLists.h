#pragma once

#include "data/BaseUser.h"
#include "player/ChatUsersRequests.h"

#include <string>
#include <vector>

namespace playertest {

// One recording list per kind; the kinds shown are chosen per test.
class RecordingLists {
public:
    class List : public ChatUsersRequests::List {
    public:
        List(RecordingLists& owner, int kind) : owner_(owner), kind_(kind) {}
        void clearRows() override { note("clear"); }
        void updateButtonsFrame() override { note("buttons"); }
        void addRow(const BaseUser& user) override { note("row " + user.nick()); }
        void refresh() override { note("refresh"); }
        void removeRow(const std::string& nick) override { note("remove " + nick); }
        void setUserOnline(const std::string& nick, bool online) override
        {
            note((online ? "online " : "offline ") + nick);
        }
        void setLeader(const std::string& nick) override { note("leader " + nick); }

    private:
        void note(const std::string& call) { owner_.calls.push_back(std::to_string(kind_) + " " + call); }
        RecordingLists& owner_;
        int kind_;
    };

    explicit RecordingLists(bool shown) : friends(*this, 1), raid(*this, 2), party(*this, 3)
    {
        if (shown)
            ChatUsersRequests::setListSource([this](int kind) -> ChatUsersRequests::List* {
                return kind == 1 ? &friends : kind == 2 ? &raid : kind == 3 ? &party : nullptr;
            });
    }
    ~RecordingLists() { ChatUsersRequests::setListSource(nullptr); }

    std::vector<std::string> take()
    {
        std::vector<std::string> result;
        result.swap(calls);
        return result;
    }

    List friends;
    List raid;
    List party;
    std::vector<std::string> calls;
};

} // namespace playertest
