#pragma once

#include "features/hud/GUICell.h"

class GUIItemCell;
using GUIItemCellPtr = std::shared_ptr<GUIItemCell>;

// An item cell bound to an item template, with a display mode and the title
// and colour name of its information button.
class GUIItemCell : public GUICell {
public:
    static GUIItemCellPtr create(const std::string& background, const std::string& font, const std::string& overlay);
    GUIItemCell(const std::string& background, const std::string& font, const std::string& overlay);
    ~GUIItemCell() override;

    void setMode(int32_t mode) { mode_ = mode; }
    int32_t getMode() const { return mode_; }
    void setTitle(const std::string& title) { title_ = title; }
    const std::string& getTitle() const { return title_; }
    void setTitleColorName(const std::string& name) { titleColor_ = name; }
    const std::string& getTitleColorName() const { return titleColor_; }
    const std::string& getFont() const { return font_; }

private:
    std::string font_;
    std::string title_;
    std::string titleColor_;
    int32_t mode_ = 0;
};
