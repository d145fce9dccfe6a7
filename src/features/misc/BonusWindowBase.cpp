#include "features/misc/BonusWindowBase.h"

namespace Modules {
namespace Bonus {

WindowBase::WindowBase(ContentCallback callback, const std::string& name, int32_t style, int32_t titleZOrder)
    : GUIWindow2(name, style, titleZOrder), contentCallback_(std::move(callback))
{
}

} // namespace Bonus
} // namespace Modules
