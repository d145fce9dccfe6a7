#include "screens/login/PageBase.h"

#include "screens/login/LoginFrameBase.h"

namespace Modules {
namespace Login {
namespace Page {

PageBase::PageBase(Detail::FrameBase* frameBase, const std::string& title) : frameBase(frameBase), title(title)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    if (frameBase) {
        const cocos2d::CCSize size = frameBase->getPageAreaSize();
        setSize(int32_t(size.width), int32_t(size.height));
    }
}

PageBase::~PageBase() = default;

void PageBase::fitToPageArea()
{
    if (!frameBase)
        return;
    const cocos2d::CCSize size = frameBase->getPageAreaSize();
    setSize(int32_t(size.width), int32_t(size.height));
}

} // namespace Page
} // namespace Login
} // namespace Modules
