#include "gui/widgets/GUIBeltProgress.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIProgressBar.h"

#include <algorithm>

GUIBeltProgressPtr GUIBeltProgress::create()
{
    auto belt = std::make_shared<GUIBeltProgress>();
    belt->init_construct();
    return belt;
}

GUIBeltProgress::GUIBeltProgress() : minBarWidth_(80 * guiScale)
{
    if (auto back = createNineSliceTileset(0, "static/data/gui/tilesets/bottom/weight_back_", 8)) {
        setSize(back->getMinWidth(), back->getMinHeight());
        attachNode(back);
    }
    const std::string font = "static/data/font/small.fnt";
    caption_ = GUILabel::create(" " + localizeText("занято") + " ", font, 0, 0, false);
    caption_->setColor(getNamedColor("white"));
    caption_->setIgnoredByLayout(true);
    addWidget(caption_, 0, 2.0f);
    caption_->setPosition(0, height_ / 2, 6);
    value_ = GUILabel::create(" 00:00 ", font, 0, 0, false);
    value_->setColor(getNamedColor("white"));
    value_->setIgnoredByLayout(true);
    addWidget(value_, 0, 2.0f);
    value_->setPosition(width_ - int32_t(4 * guiScale), height_ / 2, 10);
    bar_ = createTilesetProgressBar("static/data/gui/tilesets/bottom/weight_empty_",
                                    "static/data/gui/tilesets/bottom/weight_full_", "", getInnerWidth());
    if (bar_->getFill())
        bar_->getFill()->setColor(getNamedColor("yellow"));
    bar_->setValue(50);
    bar_->setIgnoredByLayout(true);
    addWidget(bar_, 0, 0.0f);
    bar_->setPosition(caption_->getWidth(), height_ / 2, 6);
}

GUIBeltProgress::~GUIBeltProgress() = default;

void GUIBeltProgress::setValue(int32_t used, int32_t capacity)
{
    if (capacity == 0)
        return;
    const int32_t percent = int32_t(int64_t(used) * 100 / capacity);
    if (percent != bar_->getValue())
        bar_->setValue(std::clamp(percent, 0, 100));
    value_->setText(safeFormat(" %i:%i ", used, capacity));
    layout(float(width_));
}

void GUIBeltProgress::layout(float width)
{
    const int32_t w = int32_t(width);
    setSize(w, height_);
    const float g = guiScale;
    const int32_t captionWidth = caption_->getWidth(), valueWidth = value_->getWidth();
    const int32_t room = int32_t(float(w - captionWidth - valueWidth) - 4 * g);
    int32_t x = captionWidth, barWidth = room;
    if (float(room) >= minBarWidth_) {
        value_->setVisible(true);
        caption_->setVisible(true);
    } else {
        value_->setVisible(false);
        const int32_t room2 = int32_t(float(room + valueWidth) - 4 * g);
        barWidth = room2;
        if (float(room2) >= minBarWidth_) {
            caption_->setVisible(true);
        } else {
            caption_->setVisible(false);
            x = int32_t(4 * g);
            barWidth = int32_t(float(room2 + captionWidth) - 4 * g);
        }
    }
    bar_->setSize(std::max(barWidth, 0), bar_->getHeight());
    bar_->setPosition(x, height_ / 2, 6);
    value_->setPosition(w - int32_t(4 * g), height_ / 2, 10);
    caption_->setPosition(0, height_ / 2, 6);
}
