#include "gui/buttons/GUISpriteButton.h"

#include "app/Dispatcher.h"

GUISpriteButtonPtr GUISpriteButton::create(const std::string& path)
{
    return std::make_shared<GUISpriteButton>(path);
}

GUISpriteButtonPtr GUISpriteButton::createEmpty()
{
    auto button = std::make_shared<GUISpriteButton>(std::string());
    button->init_construct();
    return button;
}

GUISpriteButton::GUISpriteButton(const std::string& path)
{
    loadImage(path, 0.0f);
    buttonLook_ = true;
    updateLook();
    setTouchTransparent(false);
    soundByEvt()[Evt::WidgetClick] = "button";
    effectByEvt()[Evt::WidgetPress] = "tap_uni";
}

GUISpriteButton::~GUISpriteButton() = default;

void queueOwnClick(GUIWidget* button, GUIWidget* sender, Evt evt, const std::function<void()>& callback)
{
    if (sender != button || evt != Evt::WidgetClick || !callback)
        return;
    std::function<void()> copy = callback;
    Vesku::Thread::Dispatcher::instance().enqueue(copy);
}

void GUISpriteButton::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    queueOwnClick(this, sender, evt, clickCallback_);
}

void GUISpriteButton::setClickCallback(std::function<void()> callback)
{
    clickCallback_ = std::move(callback);
    setActionTarget(this, 0);
}
