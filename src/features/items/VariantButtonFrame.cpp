#include "features/items/VariantButtonFrame.h"

namespace Gui {
namespace Item {
namespace VariantButton {

VariantButtonFrame::VariantButtonFrame(int32_t itemTplId, const NpcItem& offer, const std::string& place,
                                       int32_t flags, int32_t width, int32_t variant)
    : itemTplId_(itemTplId), offer_(offer), place_(place), flags_(flags), variant_(variant)
{
    setSize(width, 0);
    setAutoHeight(true);
}

VariantButtonFrame::~VariantButtonFrame() = default;

} // namespace VariantButton
} // namespace Item
} // namespace Gui
