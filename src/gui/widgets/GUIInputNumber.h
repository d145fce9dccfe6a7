#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIWidget.h"

#include <string>

class GUILabel;
class GUIInputNumber;
using GUIInputNumberPtr = std::shared_ptr<GUIInputNumber>;

// A field showing a number: a label centred in an optional edit-field frame.
// Owners open the number pad when it is clicked.
class GUIInputNumber : public GUIWidget {
public:
    static GUIInputNumberPtr create(const cocos2d::CCSize& size, const cocos2d::ccColor3B& color, bool framed);
    static GUIInputNumberPtr createWithText(const std::string& text, const std::string& font,
                                            const cocos2d::ccColor3B& color, bool framed);

    GUIInputNumber();
    ~GUIInputNumber() override;

    void visit() override;
    void setPressed(bool pressed) override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    const std::shared_ptr<GUILabel>& getLabel() const { return label_; }
    bool isFramed() const { return framed_; }
    int32_t getPadding() const { return padding_; }
    int32_t getMinimumWidth() const { return minimumWidth_; }

    // Set by owners right after creation: setText resizes to the text.
    bool fitToText = false;

private:
    void build(const std::string& text, const std::string& font, const cocos2d::ccColor3B& color, bool framed);
    void centreLabel();

    std::shared_ptr<GUILabel> label_;
    std::string text_;
    bool framed_ = false;
    int32_t padding_ = 0;
    int32_t minimumWidth_ = 0;
    std::string font_;
};

// The leading integer of a text (0 when there is none).
int32_t leadingInteger(const std::string& text);
