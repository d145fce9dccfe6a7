#pragma once

#include "gui/widgets/GUIOptions.h"

class GUILabel;

// An option drawn as a titled button: tileset 0 normal, tileset 1 selected;
// grey while pressed, half transparent while disabled.
class GUIOptionButton : public GUIOptionItem {
public:
    GUIOptionButton(int32_t width, int32_t style, const std::string& title);
    ~GUIOptionButton() override;

    void init_construct() override;
    void setTouchEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    void setText(const std::string& text) override;
    void onSelectionChanged(bool selected) override;
    void unloadContent() override;
    void onAddedToGroup() override { showLook(false); }

    const std::shared_ptr<GUILabel>& getCaption() const { return caption_; }
    int32_t getStyle() const { return style_; }
    // The selected look (true) or the normal look.
    void showLook(bool selected);

private:
    void tintTilesets(const cocos2d::ccColor3B& color, const uint8_t* opacity);

    std::shared_ptr<GUILabel> caption_;
    int32_t style_ = 0;
};

// A group of option buttons of one width.
class GUIOptionButtons : public GUIOptions {
public:
    static std::shared_ptr<GUIOptionButtons> create(int32_t width, int32_t height, int32_t buttonWidth);

    // A button of the title; the middle argument is not used; look selects
    // the tilesets (true: light shadowed, false: gradient).
    GUIOptionItemPtr createItem(const std::string& title, const std::string& icon, bool look) override;
    GUIOptionItemPtr addOption(const std::string& title, const std::string& unused, int32_t style);

    int32_t getButtonWidth() const { return buttonWidth_; }

private:
    int32_t buttonWidth_ = 0;
};
