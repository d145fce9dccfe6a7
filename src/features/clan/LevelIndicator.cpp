#include "features/clan/LevelIndicator.h"

#include "app/GuiScale.h"
#include "core/SafeFormat.h"
#include "gui/widgets/GUILazySprite.h"

LevelIndicator::LevelIndicator(int32_t level) : GUIFrame(cocos2d::CCSize(40 * guiScale, 40 * guiScale)), level_(level)
{
    auto picture = GUILazySprite::create(safeFormat("static/data/gui/clans/clanLevel%s.png", level), 0.0f);
    picture->setPosition(width_ / 2, height_ / 2, 3);
    addWidget(picture, 0, 0.0f);
}

LevelIndicator::~LevelIndicator() = default;
