#pragma once

#include "gui/buttons/GUISpriteButton.h"

#include <memory>
#include <string>

class GUISprite;
class GUIBeltSwitcher;
using GUIBeltSwitcherPtr = std::shared_ptr<GUIBeltSwitcher>;

// The bottom bar's switch between two belts or two quick-access panels: "I"
// over "II", the active one selected.
class GUIBeltSwitcher : public GUISpriteButton {
public:
    static GUIBeltSwitcherPtr create();
    GUIBeltSwitcher();
    ~GUIBeltSwitcher() override;

    // "belt"/"linked" select I, "belt2"/"linked2" select II; the tooltip and
    // the widget name follow the kind (belt or panel).
    void setPlace(const std::string& place);
    const std::string& getPlace() const { return place_; }
    bool showsFirst() const;

private:
    std::shared_ptr<GUISprite> firstSelected_;
    std::shared_ptr<GUISprite> firstUnselected_;
    std::shared_ptr<GUISprite> secondSelected_;
    std::shared_ptr<GUISprite> secondUnselected_;
    std::string place_;
};
