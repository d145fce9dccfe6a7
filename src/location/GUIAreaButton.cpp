#include "location/GUIAreaButton.h"

#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"

#include <algorithm>
#include <cstdlib>

GUIAreaButton::GUIAreaButton(GUIFrame* ownerFrame) : MapObject(KindButton, ownerFrame)
{
    button_ = GUIFrameButton::create();
    button_->init_construct();
}

GUIAreaButton::~GUIAreaButton() = default;

void GUIAreaButton::draw() {}

void GUIAreaButton::setSelected(bool on)
{
    selected = on;
    button_->setPressed(on);
}

void GUIAreaButton::setHovered(bool on)
{
    if (hovered != on)
        hovered = on;
    if (button_)
        button_->setPressed(on);
}

bool GUIAreaButton::hitTest(const cocos2d::CCPoint& point)
{
    cocos2d::CCTransform transform = nodeToParentTransform();
    for (cocos2d::CCNode* parent = getParent(); parent; parent = parent->getParent())
        transform = transform.concat(parent->nodeToParentTransform());
    const float w = float(button_->getWidth());
    const float h = float(button_->getHeight());
    const cocos2d::CCPoint a = transform.apply(cocos2d::CCPoint(0.0f, 0.0f));
    const cocos2d::CCPoint b = transform.apply(cocos2d::CCPoint(w, -h));
    return std::min(a.x, b.x) < point.x && point.x < std::max(a.x, b.x) && std::min(a.y, b.y) < point.y &&
           point.y < std::max(a.y, b.y);
}

bool GUIAreaButton::initWithLink(int32_t id, const std::string& block)
{
    const auto& links = World::instance().getAreaLinks();
    const auto found = links.find(id);
    if (found == links.end())
        return false;
    const AreaLink link = found->second;
    MapObject::initWithLink(id, block);
    buildView();
    const long x = std::atol(clientDataValue(block, "x:", false).c_str());
    const long y = std::atol(clientDataValue(block, "y:", false).c_str());
    setPosition(cocos2d::CCPoint(float(x), -float(y)));
    const std::string title = clientDataValue(block, "title:", true);
    const std::string caption = std::atoi(title.c_str()) == 1 ? link.getAreaObjBtnTitle() : link.getTitle();
    std::string style = clientDataValue(block, "buttonType:", true);
    if (style.empty() || style == "GreenHuge" || style == "GreenMini")
        style = "Green";
    else if (style == "RedHuge" || style == "RedMini")
        style = "Red";
    createSmallTextButton(*button_, caption, style);
    button_->setPosition(0, 0, 0x4 | 0x10);
    addChild(button_, 0.0f);
    return true;
}
