#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIWidget.h"

class Tileset;
class GUISeparator;
using GUISeparatorPtr = std::shared_ptr<GUISeparator>;

// A horizontal or vertical line picture stretched along its axis; with a
// length of 0 it takes what the parent's layout offers along the axis.
class GUISeparator : public GUIWidget {
public:
    static GUISeparatorPtr create(const std::string& picture, int32_t length, bool vertical);
    GUISeparator();
    ~GUISeparator() override;

    void setColor(const cocos2d::ccColor3B& color) override;
    void fitToLayout(int32_t innerWidth, int32_t innerHeight) override;
    virtual void setLineOpacity(int32_t opacity);
    // A length of 0 is kept without resizing (the layout sizes the line).
    void setLength(int32_t length);

    const std::shared_ptr<Tileset>& getLine() const { return line_; }
    bool isVertical() const { return vertical_; }

private:
    std::shared_ptr<Tileset> line_;
    int32_t length_ = 0;
    bool vertical_ = false;
    cocos2d::ccColor3B lineColor_{255, 255, 255};
    int32_t lineOpacity_ = 255;
};
