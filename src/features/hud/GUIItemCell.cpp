#include "features/hud/GUIItemCell.h"

#include "app/GuiScale.h"
#include "data/World.h"
#include "gui/widgets/GUISprite.h"
#include "player/CpyItemsCL.h"
#include "player/UserVO.h"

GUIItemCellPtr GUIItemCell::create(const std::string& background, const std::string& font, const std::string& overlay)
{
    auto cell = std::make_shared<GUIItemCell>(background, font, overlay);
    cell->init_construct();
    return cell;
}

GUIItemCell::GUIItemCell(const std::string& background, const std::string& font, const std::string& overlay)
    : GUICell(background, "", overlay), font_(font)
{
}

GUIItemCell::~GUIItemCell() = default;

void GUIItemCell::runUseAction()
{
    // A copy: the action may replace the cell's action.
    const std::function<void(GUIItemCell&)> action = useAction_;
    if (action)
        action(*this);
}

void GUIItemCell::setUserItem(int32_t itemTplId, const std::string& place)
{
    requiredCount_ = 1;
    const ItemData* item = World::instance().getUser().bag.findItemByTpl(itemTplId, place);
    setItemData(item ? std::optional<ItemData>(*item) : std::nullopt);
    setItemTplId(itemTplId);
    setCount(item ? CpyItemsCL::countAt(*item, place) : 0);
    if (getCount() < requiredCount_)
        showMark(cocos2d::ccColor3B{166, 166, 166});
    else
        hideMark();
}

void GUIItemCell::setChecked(bool checked)
{
    if (!checkMark_) {
        checkMark_ = GUISprite::create("static/data/gui/checkbox.png");
        checkMark_->setVisible(false);
        checkMark_->setPosition(int32_t(4 * guiScale), int32_t(4 * guiScale), WidgetAlign::Left | WidgetAlign::Bottom);
        addWidget(checkMark_, 0, 5.0f);
    }
    checkMark_->setVisible(checked);
}

bool GUIItemCell::isChecked() const { return checkMark_ && checkMark_->isVisible(); }
