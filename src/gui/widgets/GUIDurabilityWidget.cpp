#include "gui/widgets/GUIDurabilityWidget.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "engine/CCSize.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIProgressBar.h"

#include <algorithm>

GUIDurabilityWidgetPtr GUIDurabilityWidget::create(const std::string& caption, const std::string& font, float width)
{
    auto widget = std::make_shared<GUIDurabilityWidget>(caption, font, int32_t(width));
    widget->init_construct();
    return widget;
}

GUIDurabilityWidget::GUIDurabilityWidget(const std::string& caption, const std::string& font, int32_t width)
    : word_(localizeText("Прочность")), captionText_(caption), font_(font)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(20);
    setWidth(width);
    setAutoWidth(false);
    setAutoHeight(true);
    const int32_t inner = getInnerWidth();
    const cocos2d::ccColor3B standart = getNamedColor("standart");

    auto textRow = GUIFrame::createWithSize(inner, 0);
    textRow->setLayout(FrameLayout::Horizontal, 0);
    textRow->setAutoHeight(true);
    view_ = GUICustomRichTextView::create(inner, 0);
    view_->pushStyle(TextStyle(false, font_, standart));
    textRow->addWidget(view_);
    // A vertical layout stacks the highest order at the bottom.
    addWidget(textRow, 0, 0.0f);

    const char* panel = "static/data/gui/tilesets/progressbars/progressBarPanel";
    auto fill = createNineSliceTileset(0, panel, 8);
    auto back = createNineSliceTileset(0, panel, 8);
    bar_ = GUIProgressBar::create(cocos2d::CCSize(float(inner), float(back ? back->getMinHeight() : 0)));
    if (back) {
        back->setColor({216, 25, 25});
        bar_->attachNode(back);
    }
    if (fill)
        fill->setColor({115, 134, 0});
    bar_->setFill(fill);
    addWidget(bar_, 1, 0.0f);

    auto scaleRow = GUIFrame::createWithSize(inner, 0);
    scaleRow->setLayout(FrameLayout::Horizontal, 0);
    scaleRow->setChildAlignment(17);
    scaleRow->setAutoHeight(true);
    caption_ = GUILabel::create(captionText_, font_, 0, 0, false);
    minLabel_ = GUILabel::create("0", font_, 0, 0, false);
    maxLabel_ = GUILabel::create("0", font_, 0, 0, false);
    for (const auto& label : {caption_, minLabel_, maxLabel_})
        label->setColor(standart);
    minLabel_->setIgnoredByLayout(true);
    maxLabel_->setIgnoredByLayout(true);
    scaleRow->addWidget(caption_, 0, 0.0f);
    scaleRow->addWidget(minLabel_, 0, 0.0f);
    scaleRow->addWidget(maxLabel_, 0, 0.0f);
    minLabel_->setPosition(0, 0, 0x24);
    maxLabel_->setPosition(inner, 0, 0x28);
    addWidget(scaleRow, 2, 0.0f);
    view_->setText(makeText());
}

GUIDurabilityWidget::~GUIDurabilityWidget() = default;

std::string GUIDurabilityWidget::makeText() const
{
    return safeFormat("%s: <b>%i/%i</b>", word_, current_, maximum_);
}

void GUIDurabilityWidget::setDurability(int32_t current, int32_t maximum)
{
    current_ = current;
    maximum_ = maximum;
    maxLabel_->setText(safeFormat("%i", maximum));
    if (maximum > 0) {
        const int32_t percent = int32_t(int64_t(current) * 100 / maximum);
        if (percent != bar_->getValue())
            bar_->setValue(std::clamp(percent, 0, 100));
    }
    view_->setText(makeText());
}
