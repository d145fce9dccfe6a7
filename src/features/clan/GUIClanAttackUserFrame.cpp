#include "features/clan/GUIClanAttackUserFrame.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/ItemTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/chatusers/GUIChatUser.h"
#include "features/clan/ClanAssaultList.h"
#include "features/hud/GUIItemCell.h"
#include "features/items/VariantButtonFrame.h"
#include "fight/GUIAttackButton.h"
#include "fight/GUIAttackUserDialog.h"
#include "gui/text/GUILabel.h"
#include "player/UserVO.h"
#include "screens/main/WindowShell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace clanattackframe_detail {

// The sort key of a standard: a NaN order sorts last, so that the order
// stays a strict weak one.
double orderKey(double order) { return std::isnan(order) ? std::numeric_limits<double>::infinity() : order; }

} // namespace clanattackframe_detail

GUIClanAttackUserFramePtr GUIClanAttackUserFrame::create(const BaseUser& user)
{
    auto frame = std::make_shared<GUIClanAttackUserFrame>();
    frame->construct(user);
    return frame;
}

GUIClanAttackUserFrame::GUIClanAttackUserFrame() = default;

GUIClanAttackUserFrame::~GUIClanAttackUserFrame() = default;

void GUIClanAttackUserFrame::construct(const BaseUser& user)
{
    using WindowShell::scaled;
    standardsFrame_ = WindowShell::autoFrame(FrameLayout::Horizontal, scaled(40), 17);
    standardsFrame_->setPadding(scaled(40), scaled(10), scaled(40), 0);
    addWidget(standardsFrame_, 0, 0.0f);
    headerFrame_ = WindowShell::autoFrame(FrameLayout::Vertical, scaled(10), 17);
    addWidget(headerFrame_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoHeight(true);
    setAutoWidth(true);
    // Subscribes before the request leaves; the own reply fills the frame.
    list_ = std::make_unique<ClanAssaultList>(user, [this]() { updateStandards(); });
}

int32_t GUIClanAttackUserFrame::getSeq() const { return list_->seq; }
const BaseUser& GUIClanAttackUserFrame::getUser() const { return list_->user; }
const AmfLongMap<Assault>& GUIClanAttackUserFrame::getAssaults() const { return list_->assaults; }

void GUIClanAttackUserFrame::updateStandards()
{
    namespace d = clanattackframe_detail;
    using WindowShell::scaled;
    if (!list_ || list_->assaults.empty())
        return;
    setAutoHeight(true);
    setAutoWidth(true);
    headerFrame_->removeAllWidgets(false);
    standardsFrame_->removeAllWidgets(false);

    const auto& standards = World::instance().getClanAssaults();
    std::vector<const Template::ClanAssault*> offered;
    for (const auto& entry : list_->assaults) {
        const auto it = standards.find(entry.second.getAssaultId());
        if (it != standards.end())
            offered.push_back(&it->second);
    }
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Template::ClanAssault* a, const Template::ClanAssault* b) {
                         return d::orderKey(a->order()) < d::orderKey(b->order());
                     });
    for (const Template::ClanAssault* standard : offered)
        standardsFrame_->addWidget(makeColumn(standard->id(), standard->itemTplId()), 0, 0.0f);

    headerFrame_->addWidget(GUIChatUser::create(list_->user, 1, "static/data/font/normal.fnt", scaled(820)), 0, 0.0f);
    auto prompt = GUILabel::create(localizeText("Выберите клановый штандарт") + ":", "static/data/font/normal_bold.fnt",
                                   0, 0, false);
    prompt->setColor(getNamedColor("standart"));
    headerFrame_->addWidget(prompt, 0, 0.0f);
}

GUIFramePtr GUIClanAttackUserFrame::makeColumn(int32_t assaultId, int32_t itemTplId)
{
    using WindowShell::scaled;
    auto column = WindowShell::autoFrame(FrameLayout::Vertical, scaled(20), 3);
    auto cell = GUIItemCell::create("static/data/gui/userInfo/cellBig.png", "attack",
                                    "static/data/gui/userInfo/item_info_overlay.png");
    cell->setUserItem(itemTplId, "bag");
    const UserVO& user = World::instance().getUser();
    const auto& tpls = World::instance().getItemTpls();
    const auto tpl = tpls.find(itemTplId);
    GUIWidgetPtr button;
    if (tpl != tpls.end() && tpl->second.level() > user.getLevel()) {
        cell->showMark(cocos2d::ccColor3B{255, 255, 255});
    } else if (cell->getCount() < cell->getRequiredCount()) {
        auto offer = std::make_shared<Gui::Item::VariantButton::VariantButtonFrame>(
            itemTplId, cell->getNpcItem().value_or(NpcItem()), "attack", 0, scaled(160), -1);
        offer->init_construct();
        button = offer;
    } else {
        button = GUIAttackButton::createGreen(itemTplId, this, assaultId);
    }
    cell->setChecked(user.isAutoUse(cell->getItemTplId()));
    // A vertical layout stacks upwards: the cell shows above its button.
    if (button)
        column->addWidget(button, 0, 0.0f);
    column->addWidget(cell, 0, 0.0f);
    return column;
}

void GUIClanAttackUserFrame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt != Evt::WidgetClick || !sender || id == 0 || !list_) {
        GUIFrame::onWidgetAction(sender, id, evt, param);
        return;
    }
    list_->start(id);
    for (GUIFrame* up = getParentFrame(); up; up = up->getParentFrame()) {
        if (auto* dialog = dynamic_cast<GUIAttackUserDialog*>(up)) {
            dialog->close();
            return;
        }
    }
}
