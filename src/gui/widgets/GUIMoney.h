#pragma once

#include "engine/CCPoint.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/TextStyle.h"

#include <functional>
#include <memory>

class GUIInputNumber;
class GUILabel;
class GUISprite;

class GUIMoney;
using GUIMoneyPtr = std::shared_ptr<GUIMoney>;

// One amount of money: game money as gold, silver and copper numbers each
// with its coin picture, or premium money (hundredths) with its picture and
// up to two decimals. Hidden groups take no room in the row. An editable
// display opens the number pad on a click on a number and steps it with the
// wheel, and tells its owner of every change.
class GUIMoney : public GUIFrame {
public:
    static GUIMoneyPtr create(bool large, bool editable, std::function<void()> onChange);
    static GUIMoneyPtr createWithStyle(const TextStyle& style);

    GUIMoney(bool large, bool editable, std::function<void()> onChange, const TextStyle& style);
    ~GUIMoney() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Game money in copper; with hideZeroCoins a zero coin is left out (an
    // amount without silver and gold still shows its copper).
    void setMoney(int32_t amount, bool hideZeroCoins);
    // Premium money in hundredths; below 0 shows 0.
    void setReal(int32_t amount);
    int32_t getMoney() const;
    int32_t getReal() const;
    // Shows only the largest coin's picture; the smaller numbers follow after
    // dots.
    void compact();
    // Fits every number to its current text again; visibility stays.
    void showAllCoins();

    bool isPremiumMode() const { return premiumMode_; }
    bool isEditable() const { return editable_; }

    bool limitToPlayerMoney = false;
    // Whole units of premium money; 0 or less: no bound.
    int32_t maxReal = 0;
    bool hideCopper = false;
    // Added to the point where the number pad opens.
    cocos2d::CCPoint numpadOffset;

    const std::shared_ptr<GUIInputNumber>& goldField() const { return gold_; }
    const std::shared_ptr<GUIInputNumber>& silverField() const { return silver_; }
    const std::shared_ptr<GUIInputNumber>& copperField() const { return copper_; }
    const std::shared_ptr<GUIInputNumber>& realField() const { return real_; }
    const std::shared_ptr<GUISprite>& goldIcon() const { return goldIcon_; }
    const std::shared_ptr<GUISprite>& silverIcon() const { return silverIcon_; }
    const std::shared_ptr<GUISprite>& copperIcon() const { return copperIcon_; }
    const std::shared_ptr<GUISprite>& realIcon() const { return realIcon_; }
    const std::shared_ptr<GUILabel>& silverSeparator() const { return silverSeparator_; }
    const std::shared_ptr<GUILabel>& copperSeparator() const { return copperSeparator_; }

    // The field whose pad entry is pending; null before the first click.
    const std::shared_ptr<GUIInputNumber>& getEditedField() const { return edited_; }

private:
    void setField(const std::shared_ptr<GUIInputNumber>& field, const std::string& text);
    std::shared_ptr<GUIInputNumber> fieldOf(GUIWidget* sender) const;
    // The largest value the field takes; 0: no bound. With the limit to the
    // player's money, a player holding less than one unit gets -1: no entry.
    int32_t maximumOf(const std::shared_ptr<GUIInputNumber>& field) const;
    void listenToNumpad(bool listen);

    std::shared_ptr<GUIInputNumber> copper_, silver_, gold_, real_;
    std::shared_ptr<GUISprite> copperIcon_, silverIcon_, goldIcon_, realIcon_;
    std::shared_ptr<GUILabel> silverSeparator_, copperSeparator_;
    std::shared_ptr<GUIInputNumber> edited_;
    bool premiumMode_ = false;
    bool editable_ = false;
    std::function<void()> onChange_;
    TextStyle style_;
};

// The text of a premium amount in hundredths: "12", "12.05", "12.3", "12.34".
std::string formatRealMoney(int32_t amount);
