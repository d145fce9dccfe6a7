#include "gui/windows/GUIModalLayer.h"

#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIWindow2.h"

#include <algorithm>
#include <vector>

namespace modal_layer_detail {

// What GUIFrame's touch routing asks of a frame before it looks inside.
bool takesPart(const GUIWidget& w)
{
    return w.isOpen() && w.isVisible() && !w.isHidden() && w.isTouchEnabled();
}

void click(GUIWidget& widget)
{
    widget.dispatchAction(Evt::WidgetClick, WidgetParam{0, 1.0f});
}

} // namespace modal_layer_detail

GUIWidget* GUIModalLayer::find(GUIFrame& root)
{
    using modal_layer_detail::takesPart;
    if (!takesPart(root))
        return nullptr;
    // The node children in drawing order, as the touch routing sorts them.
    std::vector<cocos2d::CCNodePtr> nodes = static_cast<const cocos2d::CCNode&>(root).getChildren();
    std::stable_sort(nodes.begin(), nodes.end(), [](const cocos2d::CCNodePtr& l, const cocos2d::CCNodePtr& r) {
        return l->getZOrder() < r->getZOrder();
    });
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* widget = dynamic_cast<GUIWidget*>(it->get());
        if (!widget)
            continue;
        if (widget->hasFlag(WidgetFlag::SeparateLayer) && takesPart(*widget))
            return widget;
        if (auto* frame = dynamic_cast<GUIFrame*>(widget))
            if (GUIWidget* found = find(*frame))
                return found;
    }
    return nullptr;
}

bool GUIModalLayer::contains(const GUIWidget& layer, const GUIWidget& widget)
{
    const GUIWidget* w = &widget;
    while (w && w != &layer)
        w = w->getParentFrame();
    return w == &layer;
}

void GUIModalLayer::pressReturn(GUIWidget& layer)
{
    if (auto* alert = dynamic_cast<GUIAlert*>(&layer)) {
        GUIWidget* only = nullptr;
        int32_t count = 0;
        if (const GUIFramePtr& buttons = alert->getButtonsFrame()) {
            for (const GUIWidgetPtr& child : buttons->getChildren()) {
                if (dynamic_cast<GUIFrameButton*>(child.get())) {
                    only = child.get();
                    ++count;
                }
            }
        }
        if (count == 1) {
            modal_layer_detail::click(*only);
            return;
        }
    }
    pressEscape(layer);
}

void GUIModalLayer::pressEscape(GUIWidget& layer)
{
    if (auto* window = dynamic_cast<GUIWindow2*>(&layer)) {
        const auto& close = window->getCloseButton();
        if (close && close->isVisible() && !close->isHidden())
            modal_layer_detail::click(*close);
        else if (window->hasFlag(WidgetFlag::EscapeCloses))
            window->close();
    } else if (auto* numpad = dynamic_cast<GUINumpad*>(&layer)) {
        numpad->handleKey(GUINumpad::kClose);
    }
}
