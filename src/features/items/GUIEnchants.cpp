#include "features/items/GUIEnchants.h"

#include "app/Locale.h"
#include "core/SafeFormat.h"
#include "data/EnchantSlot.h"
#include "data/ItemData.h"
#include "data/Settings.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/windows/GUIAlert.h"
#include "screens/main/MainGUI.h"

#include <cmath>
#include <cstdint>

namespace gui_enchants_detail {

bool slotFree(const AmfMap<int32_t>& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() || found->second == 0;
}

const ItemTpl* findTemplate(int32_t id)
{
    const auto& templates = World::instance().getItemTpls();
    const auto found = templates.find(id);
    return found == templates.end() ? nullptr : &found->second;
}

void showEnchantAlert(const std::string& title, const std::string& text, const std::list<GUIAlertButtonWithTag>& buttons)
{
    if (const auto& gui = World::instance().getMainGui())
        gui->showAlert(title, text, buttons, false, false, {});
}

} // namespace gui_enchants_detail

std::shared_ptr<GUIEnchants> GUIEnchants::create()
{
    auto widget = std::make_shared<GUIEnchants>();
    widget->init_construct();
    return widget;
}

GUIEnchants::GUIEnchants() : GUIWindow2("enchants", 2, 0)
{
    setLayout(FrameLayout::Horizontal, 0);
    setHelpButtonVisible(true);
}

void GUIEnchants::select(const std::string& itemId, int32_t row, int32_t metaTplId)
{
    selectedItemId_ = itemId;
    selectedRow_ = row;
    selectedMetaTplId_ = metaTplId;
}

void GUIEnchants::setItem(const ItemData& item)
{
    item_ = std::make_unique<ItemData>(item);
    pending_ = std::make_unique<EnchantsInfo>(item.getEnchantsInfo());
}

const EnchantsInfo& GUIEnchants::getPending() const
{
    static const EnchantsInfo none;
    return pending_ ? *pending_ : none;
}

bool GUIEnchants::acceptsMeta(int32_t metaTplId) const
{
    return isOpen() && item_ && pending_ && gui_enchants_detail::findTemplate(metaTplId);
}

void GUIEnchants::addMeta(int32_t metaTplId)
{
    namespace d = gui_enchants_detail;
    if (!acceptsMeta(metaTplId))
        return;
    World& world = World::instance();
    const std::string key = d::findTemplate(metaTplId)->enchantSlot();
    const EnchantSlot* slot = world.getEnchantSlot(key);
    const EnchantsInfo& own = item_->getEnchantsInfo();
    bool occupied = false;
    auto plan = [this, &key, metaTplId](bool second) {
        AmfMap<int32_t> map = second ? pending_->enchants2() : pending_->enchants();
        map[key] = metaTplId;
        if (second)
            pending_->set<EnchantsInfo::Field::enchants2>(map);
        else
            pending_->set<EnchantsInfo::Field::enchants>(map);
    };
    // Without the enumeration (0) no weapon counts as two-handed.
    const ItemTpl* tpl = item_->getTpl();
    const int32_t doubleHand = world.getEnumValue("weaponType", "doubleHand");
    if (tpl && doubleHand != 0 && tpl->weaponType() == doubleHand) {
        const bool a = d::slotFree(own.enchants(), key);
        const bool b = d::slotFree(own.enchants2(), key);
        const bool c = d::slotFree(pending_->enchants(), key);
        const bool dd = d::slotFree(pending_->enchants2(), key);
        if (a && (c || !dd || !b))
            plan(false);
        else if (b)
            plan(true);
        else
            occupied = true;
    } else if (!d::slotFree(own.enchants(), key)) {
        occupied = true;
    } else {
        plan(false);
    }
    if (occupied && slot)
        d::showEnchantAlert(localizeText("Внимание"),
                            safeFormat(localizeText("Гнездо \"%s\" занято, очистите гнездо для добавления новой меты"),
                                       slot->title()),
                            {});
}

void GUIEnchants::removeMeta(int32_t metaTplId, bool pending, int32_t hand)
{
    namespace d = gui_enchants_detail;
    if (!acceptsMeta(metaTplId))
        return;
    const ItemTpl* meta = d::findTemplate(metaTplId);
    if (pending) {
        if (hand != 1 && hand != 2)
            return;
        AmfMap<int32_t> map = hand == 2 ? pending_->enchants2() : pending_->enchants();
        map[meta->enchantSlot()] = 0;
        if (hand == 2)
            pending_->set<EnchantsInfo::Field::enchants2>(map);
        else
            pending_->set<EnchantsInfo::Field::enchants>(map);
        return;
    }
    select(item_->getId(), hand, metaTplId);
    const int64_t cost = metaRemovalCost(World::instance().getSettings().removeEnchantRefundRate(), meta->price());
    const std::string text = safeFormat(localizeText("Вы уверены, что хотите удалить мету? Стоимость удаления %s."),
                                        "{money " + std::to_string(cost) + "}");
    d::showEnchantAlert(localizeText("Удаление меты"), text,
                        {GUIAlertButtonWithTag(localizeText("Да"), "Green", -122, std::nullopt),
                         GUIAlertButtonWithTag(localizeText("Нет"), "Red", 0, std::nullopt)});
}

int64_t GUIEnchants::metaRemovalCost(double refundRate, int32_t price)
{
    const double cost = std::trunc(refundRate * static_cast<double>(price));
    if (!(cost > 0.0))
        return 0;
    if (cost >= 9.0e18)
        return INT64_MAX;
    return static_cast<int64_t>(cost);
}

void GUIEnchants::openWithItem(const ItemData& item)
{
    setItem(item);
    open();
}
