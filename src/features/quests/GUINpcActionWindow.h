#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUIBatchSprite;
class GUILazySprite;
class GUISeparator;
class GUISprite;
class GUISpriteButton;

// The NPC offer banner "npcActionWindow": a wide strip that presents one offer
// of an NPC action; it opens itself once an offer has arrived and its image
// has loaded, on the location screen only.
class GUINpcActionWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUINpcActionWindow> create();

    GUINpcActionWindow();
    ~GUINpcActionWindow() override;

    const GUIFramePtr& getContentFrame() const { return content_; }
    const std::shared_ptr<GUILazySprite>& getOfferImage() const { return offerImage_; }

private:
    GUIFramePtr content_;
    std::shared_ptr<GUIBatchSprite> ribbon_;
    std::shared_ptr<GUISprite> picture_;
    std::shared_ptr<GUILazySprite> offerImage_;
    GUIWidgetPtr offer_;
    GUIWidgetPtr buttons_;
    std::shared_ptr<GUISpriteButton> closeButton_;
    GUIWidgetPtr timer_;
    GUIFramePtr background_;
    std::shared_ptr<GUISeparator> separator_;
    GUIWidgetPtr price_;
    GUIWidgetPtr oldPrice_;
    GUIWidgetPtr discount_;
    int32_t actionId_ = 0;
};
