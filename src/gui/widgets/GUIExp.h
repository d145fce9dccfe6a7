#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/text/TextStyle.h"

class GUILabel;
class GUIExp;
using GUIExpPtr = std::shared_ptr<GUIExp>;
class GUIHonor;
using GUIHonorPtr = std::shared_ptr<GUIHonor>;

// The experience picture and a number, which the owner writes into label().
class GUIExp : public GUIFrame {
public:
    static GUIExpPtr create(const std::string& font);
    static GUIExpPtr createLargeBold();
    GUIExp(bool large, const std::string& font);
    ~GUIExp() override;

    const std::shared_ptr<GUILabel>& label() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

// A valour ("honor") or heroism ("honor2") picture and a number, which the
// owner writes into label().
class GUIHonor : public GUIFrame {
public:
    static GUIHonorPtr createWithStyle(bool large, bool secondKind, const TextStyle& style);
    static GUIHonorPtr create(bool secondKind);
    GUIHonor(bool large, bool secondKind, const TextStyle& style);
    ~GUIHonor() override;

    const std::shared_ptr<GUILabel>& label() const { return label_; }
    const std::string& picturePath() const { return picture_; }

private:
    std::shared_ptr<GUILabel> label_;
    TextStyle style_;
    std::string picture_;
};
