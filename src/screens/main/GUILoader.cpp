#include "screens/main/GUILoader.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/World.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/widgets/GUISimpleGear.h"
#include "network/CommandBuilders.h"
#include "screens/main/GUILoaderTimer.h"
#include "screens/main/MainGUI.h"

#include <SDL_opengl.h>

std::shared_ptr<GUILoader> GUILoader::create()
{
    auto loader = std::make_shared<GUILoader>();
    loader->init_construct();
    return loader;
}

GUILoader::GUILoader()
{
    setName("main_gear");
    setAutoHeight(true);
    setAutoWidth(true);
    setLayout(FrameLayout::Vertical, static_cast<int32_t>(8.0f * guiScale));
    setRaiseOnSelect(true);
    setChildAlignment(3);
    setTouchTransparent(true);
}

void GUILoader::init_construct()
{
    GUIFrame::init_construct();
    // The timer's higher order puts it first, so the vertical layout shows the
    // gear above the texts.
    gear_ = GUISimpleGear::create();
    addWidget(gear_, 0, 1.0f);
    timer_ = GUILoaderTimer::create();
    addWidget(timer_, 1, 2.0f);
}

void GUILoader::showWithData(const std::string& text, double endTime, bool interruptible,
                             const std::function<void()>& onDone)
{
    if (isOpen())
        close();
    dim_ = !text.empty();
    if (interruptible && !interruptButton_) {
        auto button = createTextButton(localizeText("Прервать"), "Green");
        std::weak_ptr<GUILoader> weak = std::static_pointer_cast<GUILoader>(shared_from_this());
        button->setClickCallback([weak, onDone] {
            sendInterruptAction();
            if (auto loader = weak.lock())
                closeModule(loader->getName());
            if (onDone)
                onDone();
        });
        interruptButton_ = button;
        addWidget(interruptButton_, 2, 3.0f);
        setTouchTransparent(false);
    } else if (!interruptible) {
        setTouchTransparent(true);
    }
    if (timer_) {
        timer_->setVisible(dim_);
        if (dim_)
            timer_->arm(endTime, text, onDone);
        else
            timer_->disarm();
    }
    open();
}

void GUILoader::onClose()
{
    GUIFrame::onClose();
    if (timer_)
        timer_->disarm();
    if (interruptButton_) {
        GUIWidgetPtr button = std::move(interruptButton_);
        interruptButton_.reset();
        button->close();
        removeWidget(button, false);
    }
}

void GUILoader::visit()
{
    if (dim_ && isVisible() && !isHidden())
        drawScreenBackdrop(dimOpacity());
    GUIFrame::visit();
}
