#include "gui/windows/GUIWebWindow.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "gui/core/GuiHost.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/windows/GUIWebView.h"

namespace {

// The platform's title bar lies outside the GL view: the window covers the
// whole main screen.
constexpr int32_t kTitleBarHeight = 0;

} // namespace

GUIWebWindow::GUIWebWindow(const std::string& title) : GUIWindow2("webWindow", 1, 0)
{
    setSeparateLayer(true);
    setStayOnTop(true);
    setDraggable(false);
    setAnimateOpenClose(false);
    setSuperTitle(title);
    if (auto gui = guiMainWindow()) {
        const int32_t w = gui->getWidth();
        const int32_t h = gui->getHeight() - kTitleBarHeight;
        setSize(w, h);
        setPosition(w / 2, h, WidgetAlign::CenterX | WidgetAlign::Top);
    }
    spinner_ = GUISimpleGear::create();
    spinner_->setIgnoredByLayout(true);
    spinner_->setPosition(getWidth() / 2, getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    addWidget(spinner_, -1, 0.0f);
    addTitleButton(localizeText("Назад"), [] {});
    Model::instance()->addListener(Evt::WebWindowResized, this);
    Model::instance()->addListener(Evt::WebWindowMoved, this);
}

GUIWebWindow::~GUIWebWindow()
{
    Model::instance()->removeListener(Evt::WebWindowResized, this);
    Model::instance()->removeListener(Evt::WebWindowMoved, this);
}

void GUIWebWindow::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    // There is no page view to move or resize.
    GUIWindow2::onEvent(code, sender, params);
}

void GUIWebWindow::setPosition(int32_t x, int32_t y, int32_t align)
{
    GUIWindow2::setPosition(x, y, align);
    Model::instance()->queueEvent(Evt::WebWindowMoved, EventParams());
}

void GUIWebWindow::setSize(int32_t w, int32_t h)
{
    GUIWindow2::setSize(w, h);
    Model::instance()->queueEvent(Evt::WebWindowResized, EventParams());
}

void GUIWebWindow::onOpen()
{
    webView_ = std::make_unique<GUIWebView>(this);
    GUIWindow2::onOpen();
}

void GUIWebWindow::onClose()
{
    webView_.reset();
    GUIWindow2::onClose();
}
