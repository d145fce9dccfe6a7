#include "gui/widgets/GUICircleProgressBar.h"

#include "app/GuiScale.h"
#include "engine/GLState.h"
#include "gui/widgets/GUISprite.h"

#include <cmath>

namespace circle_bar_detail {

constexpr float kPi = 3.14159265358979f;

// Half the mean of width and height, each less 4 x guiScale.
int32_t rimRadius(int32_t w, int32_t h)
{
    const float g = guiScale;
    return (int32_t(float(w) - 4 * g) + int32_t(float(h) - 4 * g)) / 4;
}

} // namespace circle_bar_detail

GUICircleProgressBarPtr GUICircleProgressBar::create(const std::string& background, const std::string& overlay,
                                                     const std::string& knob, const cocos2d::ccColor3B& color)
{
    auto bar = std::make_shared<GUICircleProgressBar>();
    bar->color_ = color;
    auto back = GUISprite::create(background);
    bar->setSize(back->getWidth(), back->getHeight());
    back->setPosition(bar->width_ / 2, bar->height_ / 2, 3);
    bar->addWidget(back, 0, 1.0f);
    if (!overlay.empty()) {
        auto top = GUISprite::create(overlay);
        top->setPosition(bar->width_ / 2, bar->height_ / 2, 3);
        bar->addWidget(top, 0, 2.0f);
    }
    if (!knob.empty()) {
        bar->knob_ = GUISprite::create(knob);
        bar->addWidget(bar->knob_, 0, 3.0f);
    }
    bar->setProgress(false, 0.0f);
    bar->init_construct();
    return bar;
}

GUICircleProgressBar::GUICircleProgressBar() = default;

GUICircleProgressBar::~GUICircleProgressBar() = default;

void GUICircleProgressBar::setProgress(bool clockwise, float progress)
{
    using namespace circle_bar_detail;
    clockwise_ = clockwise;
    progress_ = progress;
    if (!knob_)
        return;
    const float r = float(rimRadius(width_, height_)) - 8 * guiScale;
    const float a = clockwise ? kPi / 2 - 2 * kPi * progress : kPi / 2 + 2 * kPi * progress;
    knob_->setPosition(int32_t(float(width_ / 2) + std::cos(a) * r), int32_t(float(height_ / 2) + std::sin(a) * r), 3);
    knob_->setRotation(-a * 57.29578f);
}

void GUICircleProgressBar::draw()
{
    using namespace circle_bar_detail;
    const float cx = float(width_ / 2), cy = float(height_ / 2);
    const float radius = float(int32_t(float(rimRadius(width_, height_)) - 2 * guiScale));
    if (radius <= 0)
        return;
    cocos2d::setDrawColor(0.0f, 0.0f, 0.0f, 1.0f);
    cocos2d::drawSolidSector(cx, cy, radius, 0.0f, 2 * kPi, segments_);
    const float end = clockwise_ ? kPi / 2 - 2 * kPi * progress_ : kPi / 2 + 2 * kPi * progress_;
    cocos2d::setDrawColor(color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, 1.0f);
    cocos2d::drawSolidSector(cx, cy, radius, kPi / 2, end, segments_);
}
