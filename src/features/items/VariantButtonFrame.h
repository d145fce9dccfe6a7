#pragma once

#include "data/NpcItem.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <string>

namespace Gui {
namespace Item {
namespace VariantButton {

// The button frame a window shows where the player lacks an item: it stands
// for the ways to obtain the item of its template, for the window's place
// and in the width the window gives.
class VariantButtonFrame : public GUIFrame {
public:
    VariantButtonFrame(int32_t itemTplId, const NpcItem& offer, const std::string& place, int32_t flags,
                       int32_t width, int32_t variant);
    ~VariantButtonFrame() override;

    int32_t getItemTplId() const { return itemTplId_; }
    const NpcItem& getOffer() const { return offer_; }
    const std::string& getPlace() const { return place_; }
    int32_t getFlags() const { return flags_; }
    int32_t getVariant() const { return variant_; }

private:
    int32_t itemTplId_ = 0;
    NpcItem offer_;
    std::string place_;
    int32_t flags_ = 0;
    int32_t variant_ = -1;
};

} // namespace VariantButton
} // namespace Item
} // namespace Gui
