#include "data/ChatTabData.h"

#include <utility>

ChatTabData::ChatTabData(std::string id, std::string title, int32_t mask, std::vector<std::string> sysOff,
                         std::vector<std::string> spareList, bool isTeamTab, bool showUnread)
    : id_(std::move(id)),
      title_(std::move(title)),
      mask_(mask),
      sysOff_(std::move(sysOff)),
      spareList_(std::move(spareList)),
      isTeamTab_(isTeamTab),
      showUnread_(showUnread)
{
}

void ChatTabData::setSysOff(const std::vector<std::string>& sysOff)
{
    if (&sysOff != &sysOff_)
        sysOff_ = sysOff;
}

void ChatTabData::setSpareList(const std::vector<std::string>& spareList)
{
    if (&spareList != &spareList_)
        spareList_ = spareList;
}
