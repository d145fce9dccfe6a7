#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One chat tab's record: its identity (also the member name it is stored
// under), its title, the mask of the chat channels it shows (OR of their
// "bit" values), the codes of the system message types it hides, a spare
// text list that is copied but never stored, whether it is the fight tab and
// whether it counts unread messages. A plain value: copied deep, by value.
class ChatTabData {
public:
    ChatTabData() = default;
    ChatTabData(std::string id, std::string title, int32_t mask, std::vector<std::string> sysOff,
                std::vector<std::string> spareList, bool isTeamTab, bool showUnread);

    const std::string& getId() const { return id_; }
    void setId(const std::string& id) { id_ = id; }
    const std::string& getTitle() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    int32_t getMask() const { return mask_; }
    void setMask(int32_t mask) { mask_ = mask; }
    const std::vector<std::string>& getSysOff() const { return sysOff_; }
    void setSysOff(const std::vector<std::string>& sysOff);
    const std::vector<std::string>& getSpareList() const { return spareList_; }
    void setSpareList(const std::vector<std::string>& spareList);
    bool getTeamTab() const { return isTeamTab_; }
    void setTeamTab(bool isTeamTab) { isTeamTab_ = isTeamTab; }
    bool getShowUnread() const { return showUnread_; }
    void setShowUnread(bool showUnread) { showUnread_ = showUnread; }

private:
    std::string id_;
    std::string title_;
    int32_t mask_ = 0;
    std::vector<std::string> sysOff_;
    std::vector<std::string> spareList_;
    bool isTeamTab_ = false;
    bool showUnread_ = false;
};
