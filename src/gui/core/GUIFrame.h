#pragma once

#include "gui/core/GUIWidget.h"

#include <vector>

class GUIFrame;
using GUIFramePtr = std::shared_ptr<GUIFrame>;

// Layout kinds of a container.
namespace FrameLayout {
constexpr int32_t None = 0;
constexpr int32_t Vertical = 1;
constexpr int32_t Horizontal = 2;
constexpr int32_t Flow = 3;
constexpr int32_t Sides = 4;
} // namespace FrameLayout

// The container widget: owns its children (container order = descending
// layout order), routes input to them topmost first with capture, clips
// drawing and input to its inner area on request, lays them out and can
// animate its opening and closing.
class GUIFrame : public GUIWidget {
public:
    static GUIFramePtr create();
    static GUIFramePtr createWithSize(int32_t width, int32_t height);
    static GUIFramePtr createWithSize(const cocos2d::CCSize& size);

    GUIFrame();
    GUIFrame(int32_t width, int32_t height);
    explicit GUIFrame(const cocos2d::CCSize& size);
    ~GUIFrame() override;

    GUIFramePtr selfFramePtr();

    // --- Overrides of the widget --------------------------------------------
    void visit() override;
    void setSize(int32_t w, int32_t h) override;
    int32_t getWidgetCount() const override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const cocos2d::ccColor3B& color) override;
    GUIWidgetPtr findWidgetByName(const std::string& name, bool recursive, bool visibleOnly) override;
    GUIWidgetPtr findWidgetByGroup(const std::string& name, bool recursive, bool visibleOnly) override;
    GUIWidgetPtr findWidgetByNameOrGroup(const std::string& name, bool recursive, bool visibleOnly) override;
    bool hitTest(const cocos2d::CCPoint& point) override;
    void onOpen() override;
    void onClose() override;
    cocos2d::CCRectangle getContentBounds(bool visibleOnly) override;
    void updateAnimation(float dt) override;
    void setHovered(bool hovered) override;
    bool onTouchBegan(const cocos2d::CCTouchSet& touches) override;
    bool onTouchMoved(const cocos2d::CCTouchSet& touches) override;
    bool onTouchEnded(const cocos2d::CCTouchSet& touches) override;
    void cancelTouch(bool keepHover) override;
    bool onMouseMoved(const cocos2d::CCTouchPtr& touch) override;
    bool onMouseWheel(const cocos2d::CCTouchPtr& touch) override;

    // --- Layouts (derived frames override them) -------------------------------
    virtual void layoutSides();
    virtual void layoutVertical(int32_t spacing);
    virtual void layoutHorizontal(int32_t spacing);
    virtual void layoutFlow(int32_t spacing);
    virtual void layoutNone() {}
    virtual void animateOpenClose(float progress);
    virtual void visitClipped();
    virtual void setAnimateOpenClose(bool animate);

    // --- Children --------------------------------------------------------------
    virtual void setCapturedChild(const GUIWidgetPtr& child);
    virtual GUIWidgetPtr getTopmostChild();
    virtual int32_t getChildCount() const { return int32_t(children_w_.size()); }
    virtual const std::vector<GUIWidgetPtr>& getChildren() const { return children_w_; }
    virtual GUIWidgetPtr getChildAt(int32_t index) const;
    virtual GUIWidgetPtr getChildByTag(int32_t tag) const;
    virtual void bringChildToFront(const GUIWidgetPtr& child);
    virtual void addWidget(const GUIWidgetPtr& child, int32_t order = -1, float z = 0.0f);
    virtual void removeWidget(const GUIWidgetPtr& child, bool cleanup = true);
    virtual void removeAllWidgets(bool cleanup = true);
    virtual GUIWidgetPtr getSelectedChild() const;
    virtual int32_t selectChild(const GUIWidgetPtr& child);
    virtual void setClipping(bool horizontal, bool vertical);
    virtual void setAutoWidth(bool autoWidth);
    virtual void setAutoHeight(bool autoHeight);
    virtual bool isAutoWidth() const { return autoWidth_; }
    virtual bool isAutoHeight() const { return autoHeight_; }
    virtual void updateLayout();
    virtual int32_t getPaddingLeft() const { return paddingLeft_; }
    virtual int32_t getPaddingRight() const { return paddingRight_; }
    virtual int32_t getPaddingTop() const { return paddingTop_; }
    virtual int32_t getPaddingBottom() const { return paddingBottom_; }
    virtual int32_t getInnerWidth() const { return width_ - paddingLeft_ - paddingRight_; }
    virtual int32_t getInnerHeight() const { return height_ - paddingBottom_ - paddingTop_; }
    virtual void setPadding(int32_t left, int32_t bottom, int32_t right, int32_t top);
    virtual void setLayout(int32_t kind, int32_t spacing);
    virtual void setChildAlignment(int32_t align);
    virtual int32_t getSpacing() const { return spacing_; }

    int32_t getLayoutKind() const { return layoutKind_; }
    int32_t getChildAlignment() const { return childAlignment_; }
    bool isClippingHorizontal() const { return clipHorizontal_; }
    bool isClippingVertical() const { return clipVertical_; }
    const GUIWidgetPtr& getCapturedChild() const { return capturedChild_; }
    float getAnimTime() const { return animTime_; }

    // Draws the frame into its snapshot (the first time made the size of the
    // main window); no snapshot when the frame has no size or the texture
    // cannot be made.
    void renderSnapshot();

protected:
    // Children taking part in the layout, in container order.
    std::vector<GUIWidgetPtr> contentChildren() const;
    // The frame's node children that are widgets, bottom to top.
    std::vector<GUIWidgetPtr> widgetNodesByZ();
    bool outsideClip(const cocos2d::CCPoint& worldPoint);
    void plainVisit();

    bool clipHorizontal_ = false;
    bool clipVertical_ = false;
    int32_t layoutKind_ = 0;
    int32_t childAlignment_ = 3;
    int32_t spacing_ = 0;
    bool autoWidth_ = false;
    bool autoHeight_ = false;
    int32_t paddingLeft_ = 0;
    int32_t paddingBottom_ = 0;
    int32_t paddingRight_ = 0;
    int32_t paddingTop_ = 0;
    std::vector<GUIWidgetPtr> children_w_;
    GUIWidgetPtr capturedChild_;
    float animTime_ = 0.0f;
};

// Requests to the main window, delivered at the next world frame.
void openModule(const std::string& name, int32_t id);
void openModuleWithData(const std::string& name, const EventParams& data);
void closeModule(const std::string& name);
// Puts the widget's centre at the centre of the main window.
void centerOnScreen(const GUIWidgetPtr& widget);
// A point of the node in the main window's node space (world space without a
// main window).
cocos2d::CCPoint convertToMainGuiSpace(cocos2d::CCNode* node, const cocos2d::CCPoint& point);
// True when the widget's world rectangle lies entirely outside rect.
bool isWidgetOutsideRect(GUIWidget* widget, const cocos2d::CCRectangle& rect);
// Draws the part rect of the widget's content into the render texture.
void renderWidgetToTexture(GUIWidget* widget, cocos2d::CCRenderTexture* texture, const cocos2d::CCRectangle& rect);
// Darkens the whole main window (black at the opacity, 0 to 1) under what is
// drawn next: the backdrop of modal frames.
void drawScreenBackdrop(float opacity);
