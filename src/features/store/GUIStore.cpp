#include "features/store/GUIStore.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "data/Settings.h"
#include "data/World.h"
#include "player/UserVO.h"
#include "network/VeskuServer.h"
#include "screens/main/WindowShell.h"

namespace {

ItemSubType makeStoreSubType(int32_t id, const std::string& title, const std::string& picture)
{
    ItemSubType record;
    record.setId(id);
    record.setOrder(0);
    record.setTypeId(0);
    record.setTitle(title);
    record.setBigPicture(picture);
    return record;
}

std::string storeBase64(const std::vector<uint8_t>& bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t b0 = bytes[i];
        const uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const uint32_t v = (b0 << 16) | (b1 << 8) | b2;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[v & 63] : '=';
    }
    return out;
}

// Account-bound settings go to the server as one AMF3 value in Base64.
void storeShopCustomData(const core::Amf& value, const std::string& key)
{
    core::Amf command;
    command["cmd"] = "storeCustomData";
    command["key"] = key;
    command["val"] = storeBase64(value.encodeToBytes());
    VeskuServer::instance().sendServerCommand(command, false);
}

} // namespace

std::shared_ptr<GUIStore> GUIStore::create()
{
    auto widget = std::make_shared<GUIStore>();
    widget->init_construct();
    return widget;
}

GUIStore::GUIStore() : GUIWindow2("store", 3, 2)
{
    setFlag(WidgetFlag::GroupMember, true);
    setHelpButtonVisible(true);
    WindowShell::setOpenSound(*this, "store");
    npcId_ = 0;
    levelFrom_ = 1;
    const Settings& settings = World::instance().getSettings();
    levelTo_ = settings.levelCap();
    const auto& subtypes = World::instance().getItemSubtypes();
    const auto gift = subtypes.find(settings.giftSubtype());
    if (gift != subtypes.end())
        specialSubTypes_[3] = makeStoreSubType(-4, localizeText("Подарки"), gift->second.getBigPicture());
    specialSubTypes_[0] = makeStoreSubType(-1, localizeText("Избранное"), "static/data/gui/icons/heart.png");
    specialSubTypes_[1] = makeStoreSubType(-2, localizeText("Цели задания"), "static/data/gui/icons/heart.png");
    specialSubTypes_[2] = makeStoreSubType(-3, localizeText("Докупка предметов"), "static/data/gui/icons/tabAll.png");
    setSuperTitle(localizeText("Магазин"));
    basketButtonIndex_ = addTitleButton(localizeText("Корзина"), [this] { toggleBasket(); });
    setAutoHeight(false);
    setChildAlignment(17);
    setLayout(FrameLayout::Vertical, 0);
    fitToScreen(2.0f);
}

core::Amf GUIStore::makeStoreSettings(bool hide, const std::list<int32_t>& trends, bool basket)
{
    core::Amf settings;
    settings["hide"] = hide;
    settings["trend"] = trends.empty() ? 0 : trends.front();
    settings["basket"] = basket;
    return settings;
}

void GUIStore::toggleBasket()
{
    basketShown_ = !basketShown_;
    // The basket panel and the favourites hint exist once the shop has been
    // opened; their own code shows the basket and re-places the hint.
    if (basketPanel_) {
        if (basketShown_)
            basketPanel_->open();
        else
            basketPanel_->close();
    }
    core::Amf settings = makeStoreSettings(hide_, trends_, basketShown_);
    UserVO& user = World::instance().getUser();
    user.storeSettingsMobile = settings;
    storeShopCustomData(settings, "storeSettingsMobile");
}

void GUIStore::refreshList()
{
    if (isOpen())
        ++listRefreshes_;
}

void GUIStore::openForNpcFiltered(int32_t npcId, int32_t subtypeId, int32_t kindId, int32_t slot)
{
    npcId_ = npcId;
    subtypeFilter_ = subtypeId;
    kindFilter_ = kindId;
    slotFilter_ = slot;
    open();
}

void GUIStore::applyStoredSettings()
{
    const core::Amf& stored = World::instance().getUser().storeSettingsMobile;
    if (stored.type() != core::Amf::Array && stored.type() != core::Amf::Object)
        return;
    if (const core::Amf* hide = stored.find("hide"))
        hide_ = hide->toBool();
    if (const core::Amf* trend = stored.find("trend")) {
        trends_.clear();
        if (const int32_t value = trend->toInt(); value != 0)
            trends_.push_back(value);
    }
    if (const core::Amf* basket = stored.find("basket"))
        basketShown_ = basket->toBool();
}
