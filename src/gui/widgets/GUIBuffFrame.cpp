#include "gui/widgets/GUIBuffFrame.h"

#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/widgets/GUIBuffCell.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>
#include <set>

GUIBuffFrame::GUIBuffFrame(int32_t cellWidth, int32_t cellHeight, int32_t columns, bool groupByTemplate)
    : cellWidth_(cellWidth)
    , cellHeight_(cellHeight)
    , columns_(columns)
    , groupByTemplate_(groupByTemplate)
{
    Model::instance()->addListener(Evt::BuffExpired, this);
}

GUIBuffFrame::~GUIBuffFrame() = default;

GUIBuffFramePtr GUIBuffFrame::create(const std::string& frameImage, int32_t spacing)
{
    auto measure = GUISprite::create(frameImage);
    auto frame = std::make_shared<GUIBuffFrame>(measure ? measure->getWidth() : 0, measure ? measure->getHeight() : 0,
                                                0, true);
    frame->frameImage_ = frameImage;
    frame->init_construct();
    frame->setLayout(FrameLayout::Horizontal, spacing);
    frame->setAutoWidth(true);
    frame->setAutoHeight(true);
    frame->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::Bottom);
    return frame;
}

void GUIBuffFrame::addBuff(const GUIBuffData& data)
{
    auto stored = buffs_.find(data.id);
    if (stored == buffs_.end()) {
        const auto& tpls = World::instance().getItemTpls();
        const auto tpl = tpls.find(data.itemTplId);
        if (tpl == tpls.end() || tpl->second.picture().empty())
            return;
        buffs_.emplace(data.id, data);
        dirty_ = true;
        return;
    }
    GUIBuffData& b = stored->second;
    if (data.dropRound != 0)
        b.dropRound = data.dropRound;
    if (data.expireTime > 0.0)
        b.expireTime = data.expireTime;
    if (data.itemTplId != 0 && data.itemTplId != b.itemTplId)
        b.itemTplId = data.itemTplId;
    if (data.denyDrop)
        b.denyDrop = true;
    dirty_ = true;
}

std::shared_ptr<GUIBuffCell> GUIBuffFrame::findCell(int32_t itemTplId) const
{
    for (const auto& child : getChildren()) {
        auto cell = std::dynamic_pointer_cast<GUIBuffCell>(child);
        if (cell && cell->getData().itemTplId == itemTplId)
            return cell;
    }
    return nullptr;
}

void GUIBuffFrame::rebuild()
{
    dirty_ = false;
    removeAllWidgets(true);
    if (layoutKind_ != FrameLayout::None) {
        for (const auto& entry : buffs_) {
            const GUIBuffData& b = entry.second;
            if (groupByTemplate_) {
                if (auto cell = findCell(b.itemTplId)) {
                    cell->merge(b);
                    continue;
                }
            }
            auto cell = GUIBuffCell::create(b, float(cellWidth_), float(cellHeight_), frameImage_);
            cell->init_construct();
            addWidget(cell, 0, 0.0f);
        }
        return;
    }
    // A grid of 0 columns lays out as one column.
    const int32_t columns = std::max(columns_, 1);
    int64_t n = int64_t(buffs_.size());
    if (groupByTemplate_) {
        std::set<int32_t> templates;
        for (const auto& entry : buffs_)
            templates.insert(entry.second.itemTplId);
        n = int64_t(templates.size());
    }
    const int64_t rows = (n + columns - 1) / columns;
    const int64_t k = (columns < n && n > 2) ? columns : n;
    const int64_t w = int64_t(paddingLeft_) + k * (int64_t(spacing_) + cellWidth_) + paddingRight_ - spacing_;
    const int64_t h = int64_t(paddingBottom_) + rows * (int64_t(cellHeight_) + spacing_) + paddingTop_ - spacing_;
    setSize(int32_t(std::clamp<int64_t>(w, 0, INT32_MAX)), int32_t(std::clamp<int64_t>(h, 0, INT32_MAX)));
    int32_t x = paddingLeft_;
    // Top-aligned positions include their pixel: the top row's top pixel is
    // the frame's last one inside the padding.
    int32_t y = height_ - paddingTop_ - 1;
    int32_t placed = 0;
    for (const auto& entry : buffs_) {
        const GUIBuffData& b = entry.second;
        if (groupByTemplate_) {
            if (auto cell = findCell(b.itemTplId)) {
                cell->merge(b);
                continue;
            }
        }
        auto cell = GUIBuffCell::create(b, float(cellWidth_), float(cellHeight_), frameImage_);
        cell->init_construct();
        cell->setPosition(x, y, WidgetAlign::Left | WidgetAlign::Top);
        addWidget(cell, 0, 0.0f);
        if (++placed % columns == 0) {
            x = paddingLeft_;
            y -= cellHeight_ + spacing_;
        } else {
            x += spacing_ + cellWidth_;
        }
    }
}

void GUIBuffFrame::refreshRounds()
{
    if (dirty_)
        rebuild();
    for (const auto& entry : buffs_) {
        if (auto cell = findCell(entry.second.itemTplId))
            cell->refreshRounds();
    }
}

void GUIBuffFrame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::BuffExpired) {
        buffs_.erase(getAnyValue<int32_t>(params, "buffId", 0));
        dirty_ = true;
        return;
    }
    GUIFrame::onEvent(code, sender, params);
}

void GUIBuffFrame::clientUpdate(float dt)
{
    if (dirty_)
        rebuild();
    GUIFrame::clientUpdate(dt);
}
