#include "features/hud/GUIBag.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/HtmlColor.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/ItemData.h"
#include "data/ItemKind.h"
#include "data/ItemSubType.h"
#include "data/ItemTpl.h"
#include "data/ItemType.h"
#include "data/Settings.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/lists/GUITabPanel.h"
#include "player/CpyItemsCL.h"
#include "player/UserVO.h"

#include <algorithm>
#include <cmath>

namespace gui_bag {

const char* const kButtonTiles = "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";

// The item type of an item template through its kind and subtype; 0 when a
// link of the chain is missing.
bool typeOfTemplate(int32_t itemTplId, int32_t& typeId)
{
    const World& world = World::instance();
    const auto tpl = world.getItemTpls().find(itemTplId);
    if (tpl == world.getItemTpls().end())
        return false;
    const auto kind = world.getItemKinds().find(tpl->second.kindId());
    if (kind == world.getItemKinds().end())
        return false;
    const auto subtype = world.getItemSubtypes().find(kind->second.subtypeId());
    if (subtype == world.getItemSubtypes().end())
        return false;
    typeId = subtype->second.getTypeId();
    return true;
}

} // namespace gui_bag

GUIBag::GUIBag(const cocos2d::CCSize& size, int32_t tabsRightMargin) : tabsRightMargin_(tabsRightMargin)
{
    const auto dimension = [](float v) {
        return std::isfinite(v) ? int32_t(std::clamp(v, 0.0f, 1.0e6f)) : 0;
    };
    setSize(dimension(size.width), dimension(size.height));
    setChildAlignment(17);
    setLayout(FrameLayout::Vertical, 0);
    setFlag(WidgetFlag::Open, false);
    setFlag(WidgetFlag::RaiseOnSelect, false);
    setAnimateOpenClose(false);
    captionText_ = localizeText("Все предметы");

    captionStrip_ = createTabCaptionPanel(getInnerWidth(), true);
    captionStrip_->setLayout(FrameLayout::Horizontal, 0);
    captionStrip_->setChildAlignment(10);
    const int32_t margin = int32_t(8.0f * getGuiScale());
    captionStrip_->setPadding(margin, 0, margin, 0);
    characterButton_ = createLabelButton(localizeText("Персонаж"), getNamedColor("title"),
                                         "static/data/font/normal_bold.fnt", gui_bag::kButtonTiles);
    characterButton_->setFlag(WidgetFlag::IgnoredByLayout, true);
    characterButton_->setPosition(captionStrip_->getPaddingLeft(), captionStrip_->getHeight() / 2, 6);
    characterButton_->setClickCallback([] {
        EventParams params;
        params["switch"] = std::string("pers");
        Model::instance()->queueEvent(Evt::PersWindowSwitch, params);
    });
    captionStrip_->addWidget(characterButton_, 0);
    addWidget(captionStrip_, 2);

    Model* model = Model::instance();
    for (Evt e : {Evt::UserChanged, Evt::ItemInfo, Evt::ItemDrop})
        model->addListener(e, this);
}

GUIBag::~GUIBag() = default;

int32_t GUIBag::countItemsForTab(int32_t tabId)
{
    const CpyItemsCL& bag = World::instance().getUser().getBag();
    int32_t count = 0;
    for (const auto& entry : bag.getItems()) {
        const ItemData& item = entry.second;
        if (CpyItemsCL::countAt(item, "bag") == 0)
            continue;
        if (tabId == RepairTab) {
            const int32_t most = item.getMaxDurability();
            if (most != 0 && item.getDurability() < most)
                ++count;
            continue;
        }
        int32_t typeId = 0;
        if (gui_bag::typeOfTemplate(item.getItemTplId(), typeId) && typeId == tabId)
            ++count;
    }
    return count;
}

void GUIBag::buildTabs()
{
    const World& world = World::instance();
    tabs_.assign(1, AllItemsTab);
    std::vector<const ItemType*> types;
    for (const auto& entry : world.getItemTypes())
        types.push_back(&entry.second);
    std::stable_sort(types.begin(), types.end(),
                     [](const ItemType* a, const ItemType* b) { return a->getOrder() < b->getOrder(); });
    for (const ItemType* type : types) {
        if (countItemsForTab(type->getId()) == 0) {
            if (currentTab == type->getId())
                currentTab = AllItemsTab;
            continue;
        }
        tabs_.push_back(type->getId());
    }
    if (countItemsForTab(RepairTab) == 0 || world.getSettings().survival() > 0.0) {
        if (currentTab == RepairTab)
            currentTab = AllItemsTab;
    } else {
        tabs_.push_back(RepairTab);
    }
}

void GUIBag::fillCells()
{
    if (currentTab == RepairTab) {
        captionText_ = localizeText("Ремонт");
    } else if (currentTab == AllItemsTab) {
        captionText_ = localizeText("Все предметы");
    } else {
        const auto& types = World::instance().getItemTypes();
        const auto type = types.find(currentTab);
        if (type != types.end())
            captionText_ = type->second.getTitle();
    }
    const CpyItemsCL& bag = World::instance().getUser().getBag();
    weight_ = CpyItemsCL::countItemsAt(bag, "bag");
    // The items of the target's templates carry the selection.
    selectedTpls_.clear();
    for (int32_t id : target.getIds())
        if (bag.findItemByTpl(id, "bag") &&
            std::find(selectedTpls_.begin(), selectedTpls_.end(), id) == selectedTpls_.end())
            selectedTpls_.push_back(id);
}

void GUIBag::updateWeightText()
{
    const double size = World::instance().getUser().getAttr("bagSize");
    const int32_t capacity = std::isfinite(size) ? int32_t(std::clamp(size, double(INT32_MIN), double(INT32_MAX))) : 0;
    const std::string label = localizeText("Вес");
    if (weight_ <= capacity)
        weightMarkup_ = "<b>" + label + ": " + safeFormat("%i", weight_) + "/" + safeFormat("%i", capacity) + "</b>";
    else
        weightMarkup_ = "<b>" + label + ": {sys " + safeFormat("%i", weight_) + "/" + safeFormat("%i", capacity) +
                        ", " + colorToHexString(0xFF0000) + "}</b>";
}

void GUIBag::rebuild()
{
    buildTabs();
    fillCells();
    updateWeightText();
    contentBuilt = true;
    fightStateApplied = true;
}

void GUIBag::refresh()
{
    contentBuilt = false;
    if (isOpen())
        rebuild();
}

void GUIBag::showItemTab(int32_t itemTplId)
{
    int32_t typeId = 0;
    if (gui_bag::typeOfTemplate(itemTplId, typeId))
        currentTab = typeId;
    page = 0;
    rebuild();
}

void GUIBag::onOpen()
{
    if (!contentBuilt)
        rebuild();
    if (!target.getIds().empty()) {
        currentTab = AllItemsTab;
        showItemTab(target.getIds().front());
    }
    fightStateApplied = true;
    GUIFrame::onOpen();
}

void GUIBag::onClose()
{
    GUIFrame::onClose();
    tabs_.clear();
    selectedTpls_.clear();
    contentBuilt = false;
}

void GUIBag::clientUpdate(float dt)
{
    if (isOpen() && !contentBuilt)
        rebuild();
    GUIFrame::clientUpdate(dt);
}

void GUIBag::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::UserChanged || code == Evt::ItemInfo || code == Evt::ItemDrop)
        contentBuilt = false;
    GUIFrame::onEvent(code, sender, params);
}
