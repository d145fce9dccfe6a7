#include "player/UserVO.h"

#include "core/Amf.h"
#include "core/Base64.h"
#include "core/Model.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/World.h"
#include "network/VeskuServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace usercustomdata_detail {

// The bytes a custom-data text stands for: white space is skipped anywhere,
// "=" may only end the text (at most two, nothing but white space after
// them). Any other character, or a last group of a single character, fails.
bool decodePayload(const std::string& text, std::vector<uint8_t>& out)
{
    out.clear();
    out.reserve(text.size() * 3 / 4 + 1);
    uint32_t bits = 0;
    int pending = 0;
    size_t dataChars = 0;
    int padding = 0;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r')
            continue;
        int value = -1;
        if (ch >= 'A' && ch <= 'Z')
            value = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            value = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            value = ch - '0' + 52;
        else if (ch == '+')
            value = 62;
        else if (ch == '/')
            value = 63;
        else if (ch == '=') {
            if (++padding > 2)
                return false;
            continue;
        } else {
            return false;
        }
        if (padding > 0)
            return false;
        ++dataChars;
        bits = (bits << 6) | uint32_t(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            out.push_back(uint8_t(bits >> pending));
            bits &= (1u << pending) - 1;
        }
    }
    if (dataChars % 4 == 1)
        return false;
    if (padding > 0 && (dataChars + size_t(padding)) % 4 != 0)
        return false;
    return !out.empty();
}

// Dense elements by position, else members named by integers; values by
// toInt, in ascending key order.
std::vector<int32_t> readIdList(const core::Amf& value)
{
    std::vector<int32_t> list;
    for (const auto& entry : readAmfLongMap<int32_t>(value))
        list.push_back(entry.second);
    return list;
}

// A member name read as a decimal integer (strtol's leading white space and
// sign); 0 when it has no digits.
int32_t parseName(const std::string& name)
{
    const long v = std::strtol(name.c_str(), nullptr, 10);
    return int32_t(std::max<long>(std::numeric_limits<int32_t>::min(),
                                  std::min<long>(std::numeric_limits<int32_t>::max(), v)));
}

void makeObject(core::Amf& value)
{
    if (!value.isArray())
        value = core::Amf::makeArray();
}

std::string decimal(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%i", value);
    return text;
}

void queue(Evt code) { Model::instance()->queueEvent(code); }

// The member list of a list name; null for an unknown name.
std::vector<int32_t>* namedList(UserVO& user, const std::string& name)
{
    if (name == "linked")
        return &user.linked;
    if (name == "linked2")
        return &user.linked2;
    if (name == "belt")
        return &user.belt;
    if (name == "belt2")
        return &user.belt2;
    if (name == "moroksBelt")
        return &user.moroksBelt;
    return nullptr;
}

bool isBeltName(const std::string& name) { return name == "belt" || name == "belt2" || name == "moroksBelt"; }

int32_t packOf(int32_t itemTplId)
{
    const auto& tpls = World::instance().getItemTpls();
    const auto tpl = tpls.find(itemTplId);
    return tpl == tpls.end() ? 0 : tpl->second.packItemTplId();
}

} // namespace usercustomdata_detail

bool UserVO::decodeCustomDataValue(const std::string& text, core::Amf& value)
{
    std::vector<uint8_t> bytes;
    if (!usercustomdata_detail::decodePayload(text, bytes) ||
        bytes.size() > size_t(std::numeric_limits<int32_t>::max()))
        return false;
    return value.decode(bytes.data(), int32_t(bytes.size())) >= 0;
}

void UserVO::storeCustomData(const core::Amf& value, const std::string& key)
{
    if (!VeskuServer::exists())
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = core::Amf("storeCustomData");
    command["key"] = core::Amf(key);
    command["val"] = core::Amf(encodeBase64(value.encodeToBytes()));
    VeskuServer::instance().sendServerCommand(command, false);
}

void UserVO::storeBelt(const std::string& listName)
{
    const std::vector<int32_t>* list = usercustomdata_detail::namedList(*this, listName);
    if (!list)
        return;
    storeCustomData(beltValue(*list), listName + "Articles");
}

core::Amf UserVO::beltValue(const std::vector<int32_t>& list)
{
    core::Amf value;
    if (!list.empty()) {
        value = core::Amf::makeArray();
        for (size_t i = 0; i < list.size(); ++i)
            value[std::to_string(i)] = core::Amf(list[i]);
    }
    return value;
}

void UserVO::applyCustomData(const std::string& key, const std::string& text)
{
    namespace d = usercustomdata_detail;
    core::Amf value;
    if (!decodeCustomDataValue(text, value))
        return;
    if (key == "globalSettings") {
        globalSettings = value;
        if (!globalSettings.isArray() || !globalSettings.hasKey("soundEnabled")) {
            d::makeObject(globalSettings);
            globalSettings["soundEnabled"] = core::Amf(true);
        }
    } else if (key == "tutorials") {
        tutorials = value;
    } else if (key == "eventTasks") {
        eventTasks = value;
    } else if (key == "mapSettingsMobile") {
        mapSettingsMobile = readAmfMap<bool>(value);
    } else if (key == "storeSettingsMobile") {
        storeSettingsMobile = value;
    } else if (key == "bottomPanelSettingsMobile") {
        bottomPanelSettingsMobile = value;
    } else if (key == "fightlistSettings") {
        fightlistSettings = value;
    } else if (key == "playersTabsFilters") {
        playersTabsFilters = value;
        for (const char* tab : {"all", "clan"}) {
            core::Amf* filter = playersTabsFilters.isArray() ? playersTabsFilters.find(tab) : nullptr;
            if (!filter || !filter->isArray())
                continue;
            core::Amf* levelTo = filter->find("levelTo");
            if (levelTo && levelTo->toInt() <= 0)
                *levelTo = core::Amf(World::instance().getSettings().levelCap());
        }
    } else if (key == "collectionsWindowFilterSettings") {
        collectionsWindowFilterSettings = value;
    } else if (key == "slots_mobile") {
        slotsMobile = value;
    } else if (key == "chat") {
        chatSettings = value;
    } else if (key == "chatState") {
        chatState = value.toBool();
    } else if (key == "ignoreList") {
        ignoreList = readAmfMap<bool>(value);
    } else if (key == "socShareSelectedNets") {
        socShareSelectedNets = readAmfMap<bool>(value);
    } else if (key == "myshowDeadCheck") {
        myShowDeadCheck = value.toBool();
    } else if (key == "oppshowDeadCheck") {
        oppShowDeadCheck = value.toBool();
    } else if (key == "fight_spells_disabled") {
        fightSpellsDisabled = value;
    } else if (key == "bagClient") {
        bagFilterTypes.clear();
        bagFilterCheckedTypes.clear();
        bagFilterQualities.clear();
        bagFilterMinLevel = value["minLevel"].toInt();
        bagFilterMaxLevel = value["maxLevel"].toInt();
        for (const auto& type : value["types"].members()) {
            const int32_t id = d::parseName(type.first);
            bagFilterTypes.push_back(id);
            if (type.second.toBool())
                bagFilterCheckedTypes.push_back(id);
        }
        for (const auto& quality : value["quality"].members())
            bagFilterQualities.push_back(quality.second.toInt());
    } else if (key == "linkedArticles" || key == "linked2Articles") {
        (key == "linkedArticles" ? linked : linked2) = d::readIdList(value);
        d::queue(Evt::LinkedItemsChanged);
    } else if (key == "beltArticles" || key == "belt2Articles" || key == "moroksBeltArticles") {
        std::vector<int32_t>& list = key == "beltArticles" ? belt : key == "belt2Articles" ? belt2 : moroksBelt;
        list = d::readIdList(value);
        d::queue(Evt::MoroksBeltChanged);
    } else if (key == "storeFavorites") {
        const int32_t npc = World::instance().getSettings().globalStoreNpc();
        for (int32_t id : d::readIdList(value[d::decimal(npc)]))
            storeFavorites.push_back(id);
        d::queue(Evt::StoreFavoritesChanged);
    } else if (key == "targetTaskGoalId") {
        setTargetTaskGoal(value.toInt(), false);
    }
    EventParams params;
    params["key"] = key;
    params["reinitProcess"] = reinitProcess;
    Model::instance()->queueEvent(Evt::CustomDataApplied, params);
}

// ---- Settings stored as custom data ----

void UserVO::setStoreSettings(bool hide, int32_t trend, bool basket)
{
    storeSettingsMobile = core::Amf::makeArray();
    storeSettingsMobile["hide"] = core::Amf(hide);
    storeSettingsMobile["trend"] = core::Amf(trend);
    storeSettingsMobile["basket"] = core::Amf(basket);
    storeCustomData(storeSettingsMobile, "storeSettingsMobile");
}

void UserVO::setBottomPanelBelt(const std::string& beltName)
{
    bottomPanelSettingsMobile["belt"] = core::Amf(beltName);
    storeCustomData(bottomPanelSettingsMobile, "bottomPanelSettingsMobile");
}

void UserVO::markSlotItemSeen(const std::string& slot, const std::string& key)
{
    usercustomdata_detail::makeObject(slotsMobile);
    core::Amf& entries = slotsMobile[slot];
    usercustomdata_detail::makeObject(entries);
    entries[key] = core::Amf(true);
    storeCustomData(slotsMobile, "slots_mobile");
}

bool UserVO::isSlotItemNew(const std::string& slot, const std::string& key) const
{
    const core::Amf* entries = slotsMobile.isArray() ? slotsMobile.find(slot) : nullptr;
    return !(entries && entries->isArray() && entries->hasKey(key));
}

void UserVO::setFightlistSetting(const std::string& key, bool value)
{
    usercustomdata_detail::makeObject(fightlistSettings);
    fightlistSettings[key] = core::Amf(value);
    storeCustomData(fightlistSettings, "fightlistSettings");
}

void UserVO::setPlayersTabsFilter(const std::string& key, const core::Amf& value)
{
    usercustomdata_detail::makeObject(playersTabsFilters);
    playersTabsFilters[key] = value;
    storeCustomData(playersTabsFilters, "playersTabsFilters");
}

void UserVO::markTutorialDone(const std::string& key)
{
    usercustomdata_detail::makeObject(tutorials);
    tutorials[key] = core::Amf(true);
    storeCustomData(tutorials, "tutorials");
}

void UserVO::setEventTaskValue(int32_t taskId, double value)
{
    usercustomdata_detail::makeObject(eventTasks);
    eventTasks[usercustomdata_detail::decimal(taskId)] = core::Amf(value);
    storeCustomData(eventTasks, "eventTasks");
}

void UserVO::setCollectionsWindowFilterSettings(const core::Amf& value)
{
    collectionsWindowFilterSettings = value;
    storeCustomData(collectionsWindowFilterSettings, "collectionsWindowFilterSettings");
}

void UserVO::storeGlobalSettings() { storeCustomData(globalSettings, "globalSettings"); }

void UserVO::setChatState(bool open)
{
    chatState = open;
    storeCustomData(core::Amf(open), "chatState");
}

void UserVO::setMapSetting(const std::string& key, bool value, bool store)
{
    mapSettingsMobile[key] = value;
    if (!store)
        return;
    core::Amf all = core::Amf::makeArray();
    for (const auto& entry : mapSettingsMobile)
        all[entry.first] = core::Amf(entry.second);
    storeCustomData(all, "mapSettingsMobile");
}

core::Amf UserVO::storeFavoritesValue() const
{
    core::Amf positions = core::Amf::makeArray();
    for (size_t i = 0; i < storeFavorites.size(); ++i)
        positions[usercustomdata_detail::decimal(int32_t(i))] = core::Amf(storeFavorites[i]);
    core::Amf value = core::Amf::makeArray();
    value[usercustomdata_detail::decimal(World::instance().getSettings().globalStoreNpc())] = positions;
    return value;
}

void UserVO::setStoreFavorite(int32_t itemId, bool add)
{
    const auto found = std::find(storeFavorites.begin(), storeFavorites.end(), itemId);
    if (add == (found != storeFavorites.end()))
        return;
    if (add)
        storeFavorites.push_back(itemId);
    else
        storeFavorites.erase(found);
    storeCustomData(storeFavoritesValue(), "storeFavorites");
    usercustomdata_detail::queue(Evt::StoreFavoritesChanged);
}

bool UserVO::getCustomFlag(int32_t spellId) const
{
    if (!fightSpellsDisabled.isArray())
        return false;
    const core::Amf* flag = fightSpellsDisabled.find(usercustomdata_detail::decimal(spellId));
    return flag && flag->toBool();
}

// ---- Belts and linked items ----

std::vector<int32_t>& UserVO::getBeltList(const std::string& name)
{
    if (name == "belt")
        return belt;
    if (name == "belt2")
        return belt2;
    return moroksBelt;
}

int32_t UserVO::findBeltIndex(int32_t itemTplId, const std::string& beltName) const
{
    if (!usercustomdata_detail::isBeltName(beltName))
        return -1;
    const std::vector<int32_t>& list = const_cast<UserVO*>(this)->getBeltList(beltName);
    const auto it = std::find(list.begin(), list.end(), itemTplId);
    return it == list.end() ? -1 : int32_t(it - list.begin());
}

std::pair<std::string, int32_t> UserVO::findItemOnBelts(int32_t itemTplId) const
{
    if (findBeltIndex(itemTplId, activeBelt) >= 0)
        return {activeBelt, 0};
    if (findBeltIndex(itemTplId, "moroksBelt") >= 0)
        return {"moroksBelt", 0};
    for (const std::string& name : {activeBelt, std::string("moroksBelt")}) {
        if (!usercustomdata_detail::isBeltName(name))
            continue;
        for (int32_t entry : const_cast<UserVO*>(this)->getBeltList(name)) {
            if (usercustomdata_detail::packOf(entry) == itemTplId)
                return {name, entry};
        }
    }
    return {std::string(), 0};
}

void UserVO::addToBelt(int32_t itemTplId, const std::string& beltName)
{
    if (!usercustomdata_detail::isBeltName(beltName))
        return;
    std::vector<int32_t>& list = getBeltList(beltName);
    if (std::find(list.begin(), list.end(), itemTplId) == list.end())
        list.push_back(itemTplId);
}

void UserVO::removeFromBelt(int32_t itemTplId, const std::string& beltName)
{
    if (!usercustomdata_detail::isBeltName(beltName))
        return;
    std::vector<int32_t>& list = getBeltList(beltName);
    const auto it = std::find(list.begin(), list.end(), itemTplId);
    if (it == list.end())
        return;
    list.erase(it);
    storeBelt(beltName);
    usercustomdata_detail::queue(Evt::MoroksBeltChanged);
}

bool UserVO::moveInList(int32_t itemTplId, const std::string& listName, int32_t direction)
{
    std::vector<int32_t>* list = usercustomdata_detail::namedList(*this, listName);
    if (!list || direction == 0)
        return false;
    const auto it = std::find(list->begin(), list->end(), itemTplId);
    if (it == list->end())
        return false;
    const size_t at = size_t(it - list->begin());
    if (direction < 0 ? at == 0 : at + 1 >= list->size())
        return false;
    std::swap((*list)[at], (*list)[direction < 0 ? at - 1 : at + 1]);
    return true;
}

void UserVO::addLinkedItem(int32_t itemTplId, const std::string& listName)
{
    std::vector<int32_t>& list = listName == "linked" ? linked : linked2;
    if (std::find(list.begin(), list.end(), itemTplId) != list.end())
        return;
    list.push_back(itemTplId);
    // The list is stored under the name given; a name other than the two
    // list names stores nothing.
    storeBelt(listName);
    usercustomdata_detail::queue(Evt::LinkedItemsChanged);
}

void UserVO::removeLinkedItem(int32_t itemTplId, const std::string& listName)
{
    std::vector<int32_t>& list = listName == "linked" ? linked : linked2;
    const auto it = std::find(list.begin(), list.end(), itemTplId);
    if (it == list.end())
        return;
    list.erase(it);
    storeBelt(listName);
    usercustomdata_detail::queue(Evt::LinkedItemsChanged);
}

void UserVO::setActiveBelt(const std::string& beltName, bool store)
{
    if (beltName.empty() || beltName == activeBelt)
        return;
    activeBelt = beltName;
    EventParams params;
    params["belt"] = beltName;
    Model::instance()->queueEvent(Evt::BeltChanged, params);
    if (store)
        setBottomPanelBelt(beltName);
}

namespace usercustomdata_detail {

int32_t freeSpace(const UserVO& user, const char* skill, const std::string& place)
{
    const auto size = user.skills.find(skill);
    const double capacity = size == user.skills.end() ? 0.0 : size->second;
    int64_t free = capacity >= 2147483647.0 ? int64_t(2147483647)
                   : capacity > 0.0         ? int64_t(capacity)
                                            : 0;
    for (const auto& entry : user.bag.getItems()) {
        const int32_t count = CpyItemsCL::countAt(entry.second, place);
        const ItemTpl* tpl = entry.second.getTpl();
        if (count > 0 && tpl)
            free -= int64_t(count) * int64_t(tpl->weight());
    }
    return int32_t(std::max<int64_t>(0, std::min<int64_t>(free, 2147483647)));
}

} // namespace usercustomdata_detail

int32_t UserVO::getFreeBeltSpace() const { return usercustomdata_detail::freeSpace(*this, "beltSize", activeBelt); }

int32_t UserVO::getFreeMoroksBeltSpace() const
{
    return usercustomdata_detail::freeSpace(*this, "moroksBeltSize", "moroksBelt");
}
