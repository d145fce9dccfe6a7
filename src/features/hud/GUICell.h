#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIFrame.h"

#include <string>

class GUILabel;
class GUILazySprite;
class GUISprite;

// An item cell: a background picture, the picture of an item template and an
// overlay picture above it, all centred.
class GUICell : public GUIFrame {
public:
    GUICell(const std::string& background, const std::string& place, const std::string& overlay);
    ~GUICell() override;

    // Shows the template's picture; an unknown id shows none.
    virtual void setItemTplId(int32_t id);
    int32_t getItemTplId() const { return itemTplId_; }
    const std::string& getPlace() const { return place_; }
    const std::string& getIconPath() const { return iconPath_; }
    virtual void layout();

    // The count shown at the bottom right; the label's visibility is the
    // owner's (setCountVisible).
    virtual void setCount(int32_t count);
    int32_t getCount() const { return count_; }
    virtual void setCountVisible(bool visible);
    const std::shared_ptr<GUILabel>& getCountLabel() const { return countLabel_; }

    // The mark over the cell (the picture given as the overlay, at z 9),
    // made on first use and tinted: white shows the picture as it is.
    void showMark(const cocos2d::ccColor3B& tint);
    void hideMark();
    const std::shared_ptr<GUISprite>& getMark() const { return mark_; }

protected:
    std::shared_ptr<GUISprite> background_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUISprite> overlay_;
    std::shared_ptr<GUILabel> countLabel_;
    std::shared_ptr<GUISprite> mark_;
    std::string markImage_;
    std::string place_;
    std::string iconPath_;
    int32_t itemTplId_ = 0;
    int32_t count_ = 0;
};
