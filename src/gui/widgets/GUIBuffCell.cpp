#include "gui/widgets/GUIBuffCell.h"

#include "core/Model.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "gui/core/GuiHost.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "network/VeskuServer.h"
#include "resources/StringUtils.h"

#include <algorithm>
#include <cmath>

GUIBuffCell::GUIBuffCell() : GUICell("", "buff", "static/data/gui/userInfo/item_info_overlay.png") {}

GUIBuffCell::~GUIBuffCell() = default;

GUIBuffCellPtr GUIBuffCell::create(const GUIBuffData& data, float width, float height, const std::string& frameImage)
{
    auto cell = std::make_shared<GUIBuffCell>();
    cell->data_ = data;
    cell->setSize(int32_t(width), int32_t(height));
    cell->layout();
    cell->setTag(data.id);
    cell->setItemTplId(data.itemTplId);
    cell->setActionTarget(cell.get(), 0);
    cell->setCountVisible(false);

    const int32_t w = cell->getWidth();
    const int32_t h = cell->getHeight();
    cell->stackLabel_ = GUILabel::create("", "static/data/font/small_outlined.fnt");
    cell->stackLabel_->setIgnoredByLayout(true);
    cell->stackLabel_->setColor(getNamedColor("lightYellow"));
    cell->stackLabel_->setPosition(w / 2, h / 2,
                                   frameImage.empty() ? (WidgetAlign::CenterX | WidgetAlign::CenterY)
                                                      : (WidgetAlign::CenterX | WidgetAlign::Bottom));
    cell->addWidget(cell->stackLabel_, 0, 101.0f);

    if (frameImage.empty())
        return cell;
    auto makeLabel = [&] {
        auto label = GUILabel::create("", "static/data/font/small_bold.fnt");
        label->setIgnoredByLayout(true);
        label->setPosition(w / 2, 0, WidgetAlign::CenterX | WidgetAlign::Bottom);
        cell->addWidget(label, 0, 100.0f);
        return label;
    };
    if (data.dropRound != 0) {
        cell->roundsLabel_ = makeLabel();
        cell->refreshRounds();
    } else if (data.expireTime > 0.0) {
        cell->timerLabel_ = makeLabel();
        cell->updateTimer();
        cell->tooltipData()["buffExpireTime"] = data.expireTime;
    }
    if (cell->timerLabel_ || cell->roundsLabel_) {
        cell->frameSprite_ = GUISprite::create(frameImage);
        cell->frameSprite_->setIgnoredByLayout(true);
        cell->frameSprite_->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
        cell->frameSprite_->setColor(getNamedColor("green"));
        cell->addWidget(cell->frameSprite_, 0, 99.0f);
    }
    return cell;
}

void GUIBuffCell::merge(const GUIBuffData& other)
{
    data_.expireTime = std::max(data_.expireTime, other.expireTime);
    data_.dropRound = std::max(data_.dropRound, other.dropRound);
    ++stackCount_;
    if (stackLabel_) {
        if (stackCount_ >= 2) {
            stackLabel_->setText(safeFormat("%i", stackCount_));
            stackLabel_->setVisible(true);
        } else {
            stackLabel_->setVisible(false);
        }
    }
    updateTimer();
    refreshRounds();
}

void GUIBuffCell::updateTimer()
{
    if (!timerLabel_)
        return;
    const double left = data_.expireTime - getServerTime();
    const int32_t s = std::isfinite(left) ? int32_t(std::fmax(std::fmin(left, double(INT32_MAX)), double(INT32_MIN))) : 0;
    if (s == shownSeconds_)
        return;
    shownSeconds_ = s;
    timerLabel_->setText(formatTimeInterval(s, true, 1));
    if (s < 1 && data_.announceExpiry) {
        data_.announceExpiry = false;
        EventParams params;
        params["buffId"] = data_.id;
        Model::instance()->queueEvent(Evt::BuffExpired, params);
    }
}

void GUIBuffCell::refreshRounds()
{
    if (!roundsLabel_)
        return;
    const FightModel& fight = FightModel::instance();
    if (!fight.isInFight() || fight.isFinished())
        return;
    if (const auto fighter = fight.findFighter(data_.targetId))
        roundsLabel_->setText(safeFormat("%i", std::max(data_.dropRound - fighter->getRound(), 0)));
}

void GUIBuffCell::clientUpdate(float dt)
{
    updateTimer();
    GUICell::clientUpdate(dt);
}

EventParams GUIBuffCell::itemInfoParams() const
{
    EventParams params;
    params["place"] = std::string("buff");
    params["npcId"] = int32_t(0);
    params["buff"] = data_;
    params["itemTplId"] = data_.itemTplId;
    return params;
}

void GUIBuffCell::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (sender == this && evt == Evt::WidgetClick) {
        guiHost().openItemInfo(itemInfoParams());
    }
    GUICell::onWidgetAction(sender, id, evt, param);
}
