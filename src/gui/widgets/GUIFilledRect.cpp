#include "gui/widgets/GUIFilledRect.h"

#include "engine/GLState.h"

#include <GL/gl.h>

GUIFilledRectPtr GUIFilledRect::create(const cocos2d::ccColor3B& color, uint8_t opacity)
{
    return std::make_shared<GUIFilledRect>(color, opacity);
}

GUIFilledRect::GUIFilledRect(const cocos2d::ccColor3B& color, uint8_t opacity)
{
    setColor(color);
    setOpacity(opacity);
}

GUIFilledRect::~GUIFilledRect() = default;

void GUIFilledRect::draw()
{
    glEnable(GL_BLEND);
    cocos2d::setBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cocos2d::setDrawColor(color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, opacity_ / 255.0f);
    cocos2d::drawSolidRect(0.0f, 0.0f, float(width_), float(height_));
}
