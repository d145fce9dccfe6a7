#include "features/clan/LevelIndicator.h"

#include "app/GuiScale.h"
#include "core/SafeFormat.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>

LevelIndicator::LevelIndicator(int32_t level) : GUIFrame(cocos2d::CCSize(40 * guiScale, 40 * guiScale)), level_(level)
{
    auto picture = GUISprite::create(safeFormat("static/data/gui/clans/clanLevel%s.png", level));
    // The picture fills the badge's square whatever its own size.
    if (picture->getWidth() > 0 && picture->getHeight() > 0)
        picture->setScale(std::min(float(width_) / float(picture->getWidth()), float(height_) / float(picture->getHeight())));
    picture->setPosition(width_ / 2, height_ / 2, 3);
    addWidget(picture, 0, 0.0f);
}

LevelIndicator::~LevelIndicator() = default;
