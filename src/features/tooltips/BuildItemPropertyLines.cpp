#include "features/tooltips/BuildItemPropertyLines.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIMoney.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"
#include "screens/main/WindowShell.h"

#include <cmath>

namespace {

const char* const kPropLinesFont = "static/data/font/normal.fnt";
const char* const kPropLinesBold = "static/data/font/normal_bold.fnt";
const cocos2d::ccColor3B kPropLinesRed{255, 0, 0};

class PropertyLinesBuilder {
public:
    explicit PropertyLinesBuilder(const GUIFramePtr& panel) : panel_(panel) {}

    // Caption left, value right; a warning draws both bold and red.
    void twoPart(const std::string& caption, const GUIWidgetPtr& value, bool warning)
    {
        auto row = GUIFrame::createWithSize(panel_->getInnerWidth(), 0);
        row->setAutoHeight(true);
        row->setLayout(FrameLayout::Sides, 0);
        auto label = GUILabel::create(localizeText(caption), warning ? kPropLinesBold : kPropLinesFont, 0, 0, false);
        label->setColor(warning ? kPropLinesRed : getNamedColor("standart"));
        row->addWidget(label, 1, 0.0f);
        row->addWidget(value, 0, 0.0f);
        add(row);
    }
    void twoPartText(const std::string& caption, const std::string& value, bool warning = false)
    {
        auto label = GUILabel::create(value, warning ? kPropLinesBold : kPropLinesFont, 0, 0, false);
        label->setColor(warning ? kPropLinesRed : getNamedColor("standart"));
        twoPart(caption, label, warning);
    }
    GUILabelPtr onePart(const std::string& text, const char* font, const cocos2d::ccColor3B& color)
    {
        auto label = GUILabel::create(text, font, panel_->getInnerWidth(), 0, false);
        label->setColor(color);
        add(label);
        return label;
    }

private:
    // Each line goes below the lines before it: the panel stacks its
    // children from the bottom in descending order.
    void add(const GUIWidgetPtr& line) { panel_->addWidget(line, panel_->getChildCount(), 0.0f); }

    GUIFramePtr panel_;
};

std::string propLinesDuration(double seconds)
{
    const double whole = std::isfinite(seconds) ? std::trunc(seconds) : 0.0;
    const int value = whole >= 2147483647.0 ? 2147483647 : (whole <= -2147483648.0 ? INT32_MIN : int(whole));
    return formatTimeInterval(value, false, 2);
}

} // namespace

std::shared_ptr<GUIFrame> buildItemPropertyLines(const EventParams& data, int32_t innerWidth, bool grey,
                                                 ItemPropertyState& state)
{
    using WindowShell::scaled;
    auto panel = GUIFrame::createWithSize(innerWidth, 0);
    panel->setAutoHeight(true);
    if (auto background = createNineSliceTileset(0, "static/data/gui/panels/ListFrame", 8)) {
        if (grey)
            background->setShader("blackandwhite");
        panel->attachNode(background);
    }
    panel->setPadding(scaled(16.0f), scaled(8.0f), scaled(16.0f), scaled(8.0f));
    panel->setLayout(FrameLayout::Vertical, 0);
    panel->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);

    state.expiryTime = 0.0;
    state.countdown.reset();
    const NpcItem* offer = findAnyValue<NpcItem>(data, "npcItem");
    state.offer = std::make_shared<NpcItem>(offer ? *offer : NpcItem());

    const World& world = World::instance();
    const auto& tpls = world.getItemTpls();
    const auto tplIt = tpls.find(getAnyValue<int32_t>(data, "itemTplId", 0));
    if (tplIt == tpls.end())
        return panel;
    const ItemTpl& tpl = tplIt->second;
    const ItemData* itemPtr = findAnyValue<ItemData>(data, "itemData");
    const ItemData item = itemPtr ? *itemPtr : ItemData();
    const bool hasId = !item.getId().empty();
    const UserVO& user = World::instance().getUser();

    bool dragonItem = false;
    bool dragonformItem = false;
    const auto& slots = world.getSlots();
    const auto slot = slots.find(tpl.slotId());
    if (slot != slots.end()) {
        dragonItem = slot->second.getDragonMask() != 0;
        dragonformItem = slot->second.getDragonFormMask() != 0;
    }

    PropertyLinesBuilder b(panel);

    if (tpl.level() != 0) {
        const int32_t playerLevel = dragonItem ? user.getDragon().getLevel() : user.level;
        b.twoPartText(dragonItem ? "Уровень дракона" : "Уровень", safeFormat("%i", tpl.level()),
                      playerLevel < tpl.level());
    }
    const auto& trends = world.getTrends();
    if (tpl.trend() != 0) {
        const auto trend = trends.find(tpl.trend());
        if (trend != trends.end()) {
            int32_t playerTrend = user.trend;
            if (dragonItem)
                playerTrend = user.getDragon().getTrend();
            else if (dragonformItem)
                playerTrend = user.getDragonformItemValue();
            const std::string& mixAttr = world.getSettings().mixTrendAttr();
            const bool mismatch =
                !(user.getAttr(mixAttr) > 0.0) && playerTrend != 0 && playerTrend != tpl.trend();
            b.twoPartText(dragonItem ? "Класс дракона" : (dragonformItem ? "Класс нефилима" : "Класс"),
                          trend->second.title(), mismatch);
        }
    }
    if (tpl.recomendedTrend() != 0) {
        const auto trend = trends.find(tpl.recomendedTrend());
        if (trend != trends.end())
            b.twoPartText("Рекомендуемый класс", trend->second.title());
    }
    if (tpl.kindId() != 0) {
        const auto& kinds = world.getItemKinds();
        const auto kind = kinds.find(tpl.kindId());
        if (kind != kinds.end())
            b.twoPartText("Вид предмета", kind->second.title());
    }
    {
        bool show = false;
        bool real = false;
        int32_t amount = 0;
        if (state.offer->id() != 0 && getAnyValue<bool>(data, "showNpcPrice", false)) {
            show = state.offer->price() >= 1;
            real = state.offer->moneyType() == world.getEnumValue("moneyType", "real");
            amount = state.offer->price();
        } else if (!(tpl.price() == 0 && tpl.realPrice() == 0) && !tpl.hidePrice()) {
            show = true;
            real = tpl.realPrice() != 0;
            amount = real ? tpl.realPrice() : tpl.price();
        }
        if (show) {
            auto money = GUIMoney::create(false, false, nullptr);
            if (real)
                money->setReal(amount);
            else
                money->setMoney(amount, false);
            b.twoPart("Цена", money, false);
        }
    }
    if (tpl.weight() != 0)
        b.twoPartText("Объем", safeFormat("%i", tpl.weight()));
    {
        std::string caption;
        const double buffExpire = getAnyValue<double>(data, "buffExpireTime", 0.0);
        if (hasId && item.getExpireTime() > 0.0) {
            state.expiryTime = item.getExpireTime();
            caption = "Оставшееся время жизни";
        } else if (buffExpire > 0.0) {
            state.expiryTime = buffExpire;
            caption = "Истекает через";
        }
        if (!caption.empty()) {
            auto value = GUILabel::create(propLinesDuration(state.expiryTime - getServerTime()), kPropLinesFont, 0, 0,
                                          false);
            value->setColor(getNamedColor("standart"));
            state.countdown = value;
            b.twoPart(caption, value, false);
        }
    }
    if (tpl.validity() != 0.0)
        b.twoPartText("Время жизни", propLinesDuration(tpl.validity()));
    if (hasId) {
        const auto& groups = world.getEnchantSlotGroups();
        const auto group = groups.find(tpl.enchantSlotGroupId());
        bool improvable = false;
        if (group == groups.end()) {
            improvable = world.hasItemUpgrade(tpl.id());
        } else {
            const auto& info = item.getEnchantsInfo();
            improvable = info.enchants().size() + info.enchants2().size() < group->second.slots().size();
        }
        if (improvable)
            b.onePart(localizeText("Предмет можно улучшить"), kPropLinesBold, getNamedColor("green"));
    }
    const bool tradable = hasId ? item.getTradable() : tpl.tradable();
    if (!tradable)
        b.onePart(localizeText("Предмет нельзя передать!"), kPropLinesBold, kPropLinesRed);
    else if (hasId && item.getBindOnEquip())
        b.onePart(localizeText("Становится непередаваемым при одевании"), kPropLinesFont, kPropLinesRed);
    if (hasId && item.getClanItem() != 0)
        b.onePart(localizeText("Клановый предмет!"), kPropLinesBold, kPropLinesRed);
    if (hasId && getAnyValue<std::string>(data, "place", std::string()) == "auction") {
        const auto& place = item.getPlace();
        const auto auction = place.find("auction");
        if (auction != place.end() && auction->second > 0)
            b.onePart(localizeText("Предмет выставлен на аукцион"), kPropLinesBold, {0, 0, 255});
    }
    if (hasId && !item.getTarget().nick().empty()) {
        // The owner's nick is a player's text: shown as it is, never read as
        // markup (a label shows its text literally).
        const std::string name = user.getAttr("hideInterfaceAndMorokForBG") != 0.0 ? localizeText("Морок")
                                                                                    : item.getTarget().nick();
        b.onePart(safeFormat(localizeText("Для игрока: %s"), name), kPropLinesBold, {191, 0, 0});
    }
    return panel;
}
