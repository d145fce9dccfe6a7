#include "gui/windows/GUIWindow2.h"

#include "app/GuiScale.h"
#include "app/Logger.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/GuiHost.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "resources/StringUtils.h"

#include <algorithm>

namespace {

const char* const kWindowsTilesets = "static/data/gui/tilesets/windows/";

int32_t scaled(float design)
{
    return int32_t(design * getGuiScale());
}

// Tileset metrics read as 0 while the GUI atlas is not cached.
int32_t tilesetLeft(const TilesetPtr& t) { return t ? t->getLeftWidth() : 0; }
int32_t tilesetTop(const TilesetPtr& t) { return t ? t->getTopHeight() : 0; }
int32_t tilesetRight(const TilesetPtr& t) { return t ? t->getRightWidth() : 0; }
int32_t tilesetBottom(const TilesetPtr& t) { return t ? t->getBottomHeight() : 0; }
int32_t tilesetMinHeight(const TilesetPtr& t) { return t ? t->getMinHeight() : 0; }

void attachIfPresent(GUIWidget& widget, const TilesetPtr& tileset)
{
    if (tileset)
        widget.attachNode(tileset);
}

void logWindowEvent(const char* what, const std::string& name)
{
    if (Vesku::Log::Logger::instance().isEnabled())
        Vesku::Log::write(2, "GUIWindow2", std::string(what) + ": " + name);
}

void queueWindowEvent(Evt evt, const std::string& name, int32_t tag)
{
    EventParams p;
    p["module"] = name;
    p["id"] = tag;
    Model::instance()->queueEvent(evt, p);
}

} // namespace

GUIWindow2::GUIWindow2(const std::string& name, int32_t style, int32_t titleZOrder)
    : style_(style >= 0 && style <= 3 ? style : 0), titleZOrder_(titleZOrder), helpTopic_(name)
{
    setName(name);
    const bool big = style_ >= 2;
    const bool withPanel = style_ == 1 || style_ == 3;

    background_ = createNineSliceTileset(0, std::string(kWindowsTilesets) + (big ? "big_general_" : "general_"),
                                         big ? 256 : 192);
    attachIfPresent(*this, background_);

    if (big) {
        auto tileset = createNineSliceTileset(0, std::string(kWindowsTilesets) + "super_title_", 8);
        superTitleFrame_ = GUIFrame::createWithSize(width_, tilesetMinHeight(tileset));
        attachIfPresent(*superTitleFrame_, tileset);
        superTitleFrame_->setIgnoredByLayout(true);
        superTitleFrame_->setPadding(scaled(20), 0, scaled(20), 0);
        superTitleFrame_->setTouchTransparent(false);
        superTitleLabel_ = GUILabel::create("", "static/data/font/normal_gradient.fnt", getInnerWidth(), 0);
        superTitleLabel_->setIgnoredByLayout(true);
        superTitleFrame_->addWidget(superTitleLabel_, 0, 0.0f);
        addWidget(superTitleFrame_, -1, -1.0f);
        titleOverhang_ = tilesetMinHeight(tileset) - tilesetTop(background_);
    }

    closeButton_ = GUISpriteButton::create("static/data/gui/windows/close_button.png");
    closeButton_->init_construct();
    if (auto gui = guiMainWindow())
        closeButton_->setActionTarget(gui.get(), kCloseActionId);
    else
        closeButton_->setActionId(kCloseActionId);
    closeButton_->setIgnoredByLayout(true);
    addWidget(closeButton_, 0, 9999.0f);

    helpButton_ = GUISpriteButton::create("static/data/gui/windows/help_button.png");
    helpButton_->init_construct();
    helpButton_->setActionTarget(this, kHelpActionId);
    helpButton_->setIgnoredByLayout(true);
    helpButton_->setHidden(true);
    addWidget(helpButton_, -1, 9999.0f);

    extraTitleFrame_ = GUIFrame::create();
    extraTitleFrame_->init_construct();
    extraTitleFrame_->setLayout(FrameLayout::Horizontal, 0);
    extraTitleFrame_->setChildAlignment(WidgetAlign::CenterY | WidgetAlign::Left);
    extraTitleFrame_->setAutoHeight(true);
    extraTitleFrame_->setAutoWidth(true);
    extraTitleFrame_->setIgnoredByLayout(true);
    extraTitleFrame_->setHidden(true);
    addWidget(extraTitleFrame_, -1, 9999.0f);

    const float s = getGuiScale();
    int32_t top = int32_t(float(tilesetTop(background_)) - 2.0f * s);
    const int32_t left = int32_t(float(tilesetLeft(background_)) - 6.0f * s);
    const int32_t bottom = int32_t(float(tilesetBottom(background_)) - 6.0f * s);
    const int32_t right = int32_t(float(tilesetRight(background_)) - 6.0f * s);

    if (withPanel) {
        auto tileset = createNineSliceTileset(0, std::string(kWindowsTilesets) + "title_panel_", 8);
        titlePanel_ = GUIFrame::createWithSize(width_, tilesetMinHeight(tileset));
        titlePanel_->setPadding(scaled(20), 0, 0, 0);
        titlePanel_->setIgnoredByLayout(true);
        attachIfPresent(*titlePanel_, tileset);
        addWidget(titlePanel_, -1, float(titleZOrder_));
        titleLabel_ = GUILabel::create("", "static/data/font/normal_bold.fnt", getInnerWidth(), 0);
        titleLabel_->setColor(getNamedColor("standart"));
        titleLabel_->setIgnoredByLayout(true);
        titlePanel_->addWidget(titleLabel_, -1, 0.0f);
        top += tilesetMinHeight(tileset);
    }
    setPadding(left, bottom, right, top);

    setAnimateOpenClose(true);
    setDraggable(true);
    setRaiseOnSelect(true);
    setTouchTransparent(false);
    // A new window is closed, and like every closed window not drawn.
    setFlag(WidgetFlag::Open, false);
    CCNode::setVisible(false);
    layoutTitleBar();
}

GUIWindow2::~GUIWindow2() = default;

cocos2d::CCRectangle GUIWindow2::boundingBox()
{
    const cocos2d::CCSize saved = getContentSize();
    // The super title stands above the top edge and belongs to the window.
    CCNode::setContentSize(cocos2d::CCSize(saved.width, saved.height + float(titleOverhang_)));
    const cocos2d::CCRectangle box = GUIFrame::boundingBox();
    CCNode::setContentSize(saved);
    return box;
}

bool GUIWindow2::canDragAt(const cocos2d::CCPoint& point)
{
    return (superTitleFrame_ && superTitleFrame_->hitTestPoint(point)) ||
           (titlePanel_ && titlePanel_->hitTestPoint(point));
}

void GUIWindow2::setSize(int32_t w, int32_t h)
{
    w = std::max({w, paddingLeft_ + paddingRight_, 0});
    h = std::max({h, paddingBottom_ + paddingTop_, 0});
    if (w == width_ && h == height_)
        return;
    GUIFrame::setSize(w, h);
    layoutTitleBar();
}

void GUIWindow2::onOpen()
{
    GUIFrame::onOpen();
    queueWindowEvent(Evt::WindowOpened, getName(), getTag());
    logWindowEvent("onOpen", getName());
}

void GUIWindow2::onClose()
{
    GUIFrame::onClose();
    queueWindowEvent(Evt::WindowClosed, getName(), getTag());
    logWindowEvent("onClose", getName());
}

void GUIWindow2::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)param;
    if (evt == Evt::WidgetClick && id == kHelpActionId && sender == helpButton_.get() && !helpTopic_.empty())
        guiHost().showTutorial(helpTopic_, true);
}

bool GUIWindow2::helpButtonShouldShow() const
{
    return helpButtonWanted_ && !helpTopic_.empty() && guiHost().hasClientTutorial(helpTopic_);
}

void GUIWindow2::setCloseButtonVisible(bool visible)
{
    closeButton_->setHidden(!visible);
    layoutTitleBar();
}

void GUIWindow2::setHelpButtonVisible(bool wanted)
{
    if (wanted == helpButtonWanted_)
        return;
    helpButtonWanted_ = wanted;
    helpButton_->setHidden(!helpButtonShouldShow());
    layoutTitleBar();
}

void GUIWindow2::setHelpTopic(const std::string& topic)
{
    if (topic == helpTopic_)
        return;
    helpTopic_ = topic;
    helpButton_->setHidden(!helpButtonShouldShow());
    layoutTitleBar();
}

void GUIWindow2::setTitleIcon(const GUIWidgetPtr& icon)
{
    if (!titlePanel_)
        return;
    if (titleIcon_)
        titlePanel_->removeWidget(titleIcon_, false);
    titleIcon_ = icon;
    if (titleIcon_) {
        titleIcon_->setIgnoredByLayout(true);
        titlePanel_->addWidget(titleIcon_, 0, 0.0f);
    }
    if (titleLabel_)
        titleLabel_->setText("");
    layoutTitleBar();
}

void GUIWindow2::setTitle(const std::string& text, int32_t alignment)
{
    if (!titleLabel_ || !titlePanel_)
        return;
    if (titleIcon_) {
        titlePanel_->removeWidget(titleIcon_, true);
        titleIcon_.reset();
    }
    titleAlignment_ = alignment;
    titleLabel_->setTextWithLayout(toUpper(text), titlePanel_->getInnerWidth(), titleAlignment_, true);
    layoutTitleBar();
}

void GUIWindow2::setTitleColor(const cocos2d::ccColor3B& color)
{
    if (titleLabel_)
        titleLabel_->setColor(color);
}

void GUIWindow2::setSuperTitle(const std::string& text)
{
    if (!superTitleFrame_ || !superTitleLabel_)
        return;
    superTitleLabel_->setTextWithLayout(toUpper(text), superTitleFrame_->getInnerWidth(), 1, true);
    layoutTitleBar();
}

int32_t GUIWindow2::addTitleButton(const std::string& text, std::function<void()> callback)
{
    auto button = Gui::Default::Button::Detail::ButtonWithTextImplFrame::create(
        text, "static/data/font/small_gradient.fnt", std::nullopt, "static/data/gui/tilesets/general/buttons/btn_green_",
        std::nullopt, scaled(20), scaled(20), std::move(callback));
    extraTitleFrame_->addWidget(button, 0, 0.0f);
    extraTitleFrame_->setHidden(false);
    layoutTitleBar();
    return extraTitleFrame_->getChildCount() - 1;
}

void GUIWindow2::fitToScreen(float aspect)
{
    auto gui = guiMainWindow();
    if (!gui)
        return;
    const int32_t W = gui->getWidth();
    const int32_t H = gui->getHeight();
    int32_t top = titleOverhang_;
    if (style_ >= 2)
        top += scaled(36);
    const int32_t available = H - top - scaled(148);
    const int32_t byWidth = W - (scaled(120) + scaled(120));
    const double byAspect = double(available) * double(aspect);
    const int32_t fromAspect = int32_t(std::clamp(byAspect, double(INT32_MIN), double(INT32_MAX)));
    setSize(std::min(byWidth, fromAspect), available);
    setPosition(W / 2, H - top, WidgetAlign::CenterX | WidgetAlign::Top);
}

void GUIWindow2::layoutTitleBar()
{
    const int32_t w = width_;
    const int32_t h = height_;
    const int32_t L = tilesetLeft(background_);
    const int32_t T = tilesetTop(background_);
    const int32_t inset = 2 * (L / 2);
    int32_t used = 0;
    const int32_t rightTop = WidgetAlign::Right | WidgetAlign::Top;
    for (GUIWidget* piece :
         {static_cast<GUIWidget*>(closeButton_.get()), static_cast<GUIWidget*>(helpButton_.get()),
          static_cast<GUIWidget*>(extraTitleFrame_.get())}) {
        if (piece->isHidden())
            continue;
        piece->setPosition(w - inset - used, h - T, rightTop);
        used += piece->getWidth();
    }
    if (titlePanel_) {
        titlePanel_->setSize(w - inset - used, titlePanel_->getHeight());
        titlePanel_->setPosition(L / 2, h - T, WidgetAlign::Left | WidgetAlign::Top);
        const int32_t leftCentre = WidgetAlign::Left | WidgetAlign::CenterY;
        if (titleLabel_) {
            titleLabel_->setTextWithLayout(titleLabel_->getText(), titlePanel_->getInnerWidth(), titleAlignment_,
                                           true);
            titleLabel_->setPosition(titlePanel_->getPaddingLeft(), titlePanel_->getHeight() / 2, leftCentre);
        }
        if (titleIcon_)
            titleIcon_->setPosition(titlePanel_->getPaddingLeft(), titlePanel_->getHeight() / 2, leftCentre);
    }
    if (superTitleFrame_) {
        superTitleFrame_->setSize(w, superTitleFrame_->getHeight());
        superTitleFrame_->setPosition(w / 2, h - T, WidgetAlign::CenterX | WidgetAlign::Bottom);
        if (superTitleLabel_) {
            superTitleLabel_->setTextWithLayout(superTitleLabel_->getText(), superTitleFrame_->getInnerWidth(), 1,
                                                true);
            superTitleLabel_->setPosition(superTitleFrame_->getPaddingLeft(),
                                          superTitleFrame_->getHeight() / 2 + scaled(-4),
                                          WidgetAlign::Left | WidgetAlign::CenterY);
        }
    }
}
