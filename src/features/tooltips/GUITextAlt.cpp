#include "features/tooltips/GUITextAlt.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/MarkupElements.h"
#include "screens/main/WindowShell.h"

std::string altFontOf(const GUIBaseAlt& alt)
{
    std::string font = alt.dataText("font");
    return font.empty() ? std::string("static/data/font/normal.fnt") : font;
}

cocos2d::ccColor3B altColorOf(const GUIBaseAlt& alt)
{
    const std::string color = alt.dataText("color");
    return color.empty() ? getNamedColor("title") : markup::parseColorText(color);
}

std::shared_ptr<GUITextAlt> GUITextAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUITextAlt>(data);
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUITextAlt::GUITextAlt(const EventParams& data) : GUIBaseAlt(data)
{
    std::string text = dataText("text");
    if (text.empty())
        text = localizeText("Подсказка");
    const bool allowSmiles = getAnyValue<bool>(data_, "allowSmiles", true);
    setUpFrame(FrameLayout::Vertical, 0, 16, 8, 16, 8);
    setAutoWidth(true);
    setAutoHeight(true);

    view_ = GUICustomRichTextView::create(0, 0);
    view_->setAutoWidth(true);
    TextStyle style = view_->currentStyle();
    style.color = altColorOf(*this);
    style.font = altFontOf(*this);
    style.resolveFont();
    style.allowSmileys = allowSmiles;
    view_->pushStyle(style);
    view_->setText(text, 0, false);
    const int32_t maxWidth = WindowShell::scaled(600.0f);
    if (view_->getWidth() > maxWidth) {
        view_->setAutoWidth(false);
        view_->setText("", 0, false);
        view_->setWidth(maxWidth);
        view_->setText(text, 0, false);
    }
    addWidget(view_, 0, 0.0f);
}

GUITextAlt::~GUITextAlt() = default;

void GUITextAlt::clientUpdate(float dt)
{
    placeNearPointer(20, 60, 20);
    GUIFrame::clientUpdate(dt);
}
