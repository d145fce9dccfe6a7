#pragma once

#include "data/ItemData.h"
#include "features/tooltips/BuildItemPropertyLines.h"
#include "features/tooltips/GUIBaseAlt.h"

class GUICellAlt;
using GUICellAltPtr = std::shared_ptr<GUICellAlt>;

// The tooltip of an item ("cell"): title in the quality colour, property
// lines, effects and stats (compared with the worn item), improvements, shop
// restriction, description, charge, condition and a comparison text. As the
// container of a comparison pair it holds two item tooltips side by side and
// keeps the hovered one next to the pointer.
class GUICellAlt : public GUIBaseAlt {
public:
    explicit GUICellAlt(const EventParams& data);
    ~GUICellAlt() override;

    void clientUpdate(float dt) override;

    // The container of a pair: the hovered item's tooltip and the compared
    // one, laid out once side by side.
    static GUICellAltPtr createPair(const GUICellAltPtr& first, const GUICellAltPtr& second);

    const ItemData& item() const { return item_; }
    const ItemData& comparedItem() const { return compared_; }
    const ItemPropertyState& properties() const { return properties_; }
    bool follows() const { return follow_; }
    void setFollows(bool follow) { follow_ = follow; }
    const GUICellAltPtr& firstAlt() const { return first_; }
    const GUICellAltPtr& secondAlt() const { return second_; }
    // The charge bars (front, filled to the charge); null without a charge.
    int32_t chargePercent() const { return chargePercent_; }

private:
    GUICellAltPtr first_;
    GUICellAltPtr second_;
    ItemData item_;
    ItemData compared_;
    ItemPropertyState properties_;
    bool follow_ = true;
    int32_t chargePercent_ = -1;
};

// The colour of a quality of the table "qualities"; the named "title" when
// the table lacks it.
cocos2d::ccColor3B itemQualityColor(int32_t quality);
