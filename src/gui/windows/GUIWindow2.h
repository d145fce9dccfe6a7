#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <string>

class GUILabel;
class GUISpriteButton;
class GUIWindow2;
using GUIWindow2Ptr = std::shared_ptr<GUIWindow2>;

// The base of every window of the game screen: a nine-slice background, a
// title panel and/or a super title above the top edge (by style), a close
// button handled by the main window, a help button opening the window's
// tutorial and a row of extra title buttons. Dragged by its title only;
// announces its opening and closing on Model (316, 317) and in the log.
class GUIWindow2 : public GUIFrame {
public:
    static constexpr int32_t kCloseActionId = -255;
    static constexpr int32_t kHelpActionId = -254;

    // Styles: 0 plain, 1 title panel, 2 super title, 3 both; other values
    // behave as 0.
    GUIWindow2(const std::string& name, int32_t style, int32_t titleZOrder);
    ~GUIWindow2() override;

    cocos2d::CCRectangle boundingBox() override;
    bool canDragAt(const cocos2d::CCPoint& point) override;
    void setSize(int32_t w, int32_t h) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    virtual void setCloseButtonVisible(bool visible);
    virtual void setHelpButtonVisible(bool wanted);
    virtual void setTitleIcon(const GUIWidgetPtr& icon);
    virtual void setTitle(const std::string& text, int32_t alignment);
    virtual void setTitleColor(const cocos2d::ccColor3B& color);
    virtual void setSuperTitle(const std::string& text);

    void setHelpTopic(const std::string& topic);
    // Adds a green text button to the title row; returns its index.
    int32_t addTitleButton(const std::string& text, std::function<void()> callback);
    // Sizes the window to the main screen by the width-to-height ratio and
    // hangs it from the top, centred.
    void fitToScreen(float aspect);
    void layoutTitleBar();

    int32_t getStyle() const { return style_; }
    int32_t getTitleOverhang() const { return titleOverhang_; }
    const std::string& getHelpTopic() const { return helpTopic_; }
    const std::shared_ptr<GUISpriteButton>& getCloseButton() const { return closeButton_; }
    const std::shared_ptr<GUISpriteButton>& getHelpButton() const { return helpButton_; }
    const GUIFramePtr& getTitlePanel() const { return titlePanel_; }
    const std::shared_ptr<GUILabel>& getTitleLabel() const { return titleLabel_; }
    const GUIWidgetPtr& getTitleIcon() const { return titleIcon_; }
    const GUIFramePtr& getSuperTitleFrame() const { return superTitleFrame_; }
    const std::shared_ptr<GUILabel>& getSuperTitleLabel() const { return superTitleLabel_; }
    const GUIFramePtr& getExtraTitleFrame() const { return extraTitleFrame_; }

protected:
    bool helpButtonShouldShow() const;

    int32_t style_ = 0;
    int32_t titleZOrder_ = 0;
    std::shared_ptr<Tileset> background_;
    GUIFramePtr titlePanel_;
    std::shared_ptr<GUILabel> titleLabel_;
    GUIWidgetPtr titleIcon_;
    int32_t titleAlignment_ = 0;
    GUIFramePtr superTitleFrame_;
    std::shared_ptr<GUILabel> superTitleLabel_;
    std::shared_ptr<GUISpriteButton> closeButton_;
    std::shared_ptr<GUISpriteButton> helpButton_;
    GUIFramePtr extraTitleFrame_;
    bool helpButtonWanted_ = false;
    int32_t titleOverhang_ = 0;
    std::string helpTopic_;
};
