#include "features/hud/GUICell.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"

GUICell::GUICell(const std::string& background, const std::string& place, const std::string& overlay)
    : markImage_(overlay), place_(place)
{
    if (!background.empty()) {
        background_ = GUISprite::create(background);
        setSize(background_->getWidth(), background_->getHeight());
        addWidget(background_, 0, -1.0f);
    }
    if (!overlay.empty()) {
        overlay_ = GUISprite::create(overlay);
        addWidget(overlay_, 0, 1.0f);
    }
    countLabel_ = GUILabel::create("", "static/data/font/small_outlined.fnt");
    countLabel_->setColor(getNamedColor("white"));
    addWidget(countLabel_, 0, 2.0f);
    layout();
}

GUICell::~GUICell() = default;

void GUICell::setItemTplId(int32_t id)
{
    itemTplId_ = id;
    const auto& tpls = World::instance().getItemTpls();
    const auto it = tpls.find(id);
    const std::string path = it == tpls.end() ? std::string() : it->second.picture();
    if (path == iconPath_ && icon_)
        return;
    iconPath_ = path;
    if (icon_) {
        removeWidget(icon_);
        icon_.reset();
    }
    if (!path.empty()) {
        icon_ = GUILazySprite::create(path, 0.0f);
        addWidget(icon_, 0, 0.0f);
    }
    layout();
}

void GUICell::layout()
{
    for (const GUIWidgetPtr& child : {std::static_pointer_cast<GUIWidget>(background_),
                                      std::static_pointer_cast<GUIWidget>(icon_),
                                      std::static_pointer_cast<GUIWidget>(overlay_),
                                      std::static_pointer_cast<GUIWidget>(mark_)})
        if (child)
            child->setPosition(width_ / 2, height_ / 2, 3);
    if (countLabel_)
        countLabel_->setPosition(width_ - int32_t(16 * guiScale), int32_t(8 * guiScale),
                                 WidgetAlign::Right | WidgetAlign::Bottom);
}

void GUICell::setCount(int32_t count)
{
    count_ = count;
    countLabel_->setText(std::to_string(count));
}

void GUICell::setCountVisible(bool visible) { countLabel_->setVisible(visible); }

void GUICell::showMark(const cocos2d::ccColor3B& tint)
{
    if (!mark_) {
        if (markImage_.empty())
            return;
        mark_ = GUISprite::create(markImage_);
        addWidget(mark_, 0, 9.0f);
        layout();
    }
    mark_->setColor(tint);
}

void GUICell::hideMark()
{
    if (!mark_)
        return;
    removeWidget(mark_, false);
    mark_.reset();
}
