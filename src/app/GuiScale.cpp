#include "app/GuiScale.h"

#include "app/UserScale.h"
#include "engine/CCDirector.h"

#include <algorithm>

float guiScale = 0.0f;
bool guiScaleComputed = false;

void computeGuiScale()
{
    const cocos2d::CCSize size = cocos2d::CCDirector::sharedDirector()->getWindowSize();
    const float a = (userScale * size.width) / 2499.2f;
    const float b = (userScale * size.height) / 1548.8f;
    guiScale = std::min(a, b);
    guiScaleComputed = true;
}

float getGuiScale()
{
    if (!guiScaleComputed)
        computeGuiScale();
    return guiScale;
}
