#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIFrame.h"

class GUIFilledRect;
using GUIFilledRectPtr = std::shared_ptr<GUIFilledRect>;

// A rectangle filled with the widget's colour at its opacity, blended over
// what lies below.
class GUIFilledRect : public GUIFrame {
public:
    static GUIFilledRectPtr create(const cocos2d::ccColor3B& color, uint8_t opacity);
    GUIFilledRect(const cocos2d::ccColor3B& color, uint8_t opacity);
    ~GUIFilledRect() override;

    void draw() override;
};
