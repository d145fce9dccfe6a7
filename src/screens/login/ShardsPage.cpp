#include "screens/login/ShardsPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "network/ShardList.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Shards {

ItemFrame::ItemFrame(const std::string& code) : code_(code) {}

void ItemFrame::setSelected(bool selected)
{
    Gui::Button::ActionAdapter::Widget<GUIFrame>::setSelected(selected);
    updateLook();
}

void ItemFrame::setPressed(bool pressed)
{
    Gui::Button::ActionAdapter::Widget<GUIFrame>::setPressed(pressed);
    updateLook();
}

void ItemFrame::updateLook()
{
    const bool highlighted = isPressed() || isSelected();
    if (highlighted) {
        hideAttachedNode(0);
        showAttachedNode(1);
    } else {
        showAttachedNode(0);
        hideAttachedNode(1);
    }
}

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets()
{
    const float s = guiScale;
    removeAllWidgets(false);
    list_.reset();
    selected_.reset();
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(4 | 0x10);
    const int32_t w = getInnerWidth();

    list_ = GUIListPanel::create(false);
    list_->getContent()->setLayout(FrameLayout::Vertical, int32_t(20 * s));
    list_->moveContentForward(-list_->getScrollOffset());
    ButtonsRow buttons;
    createBackButtonsRow(buttons, w, frameBase, RowButton{localizeText("Далее"), [this] { proceed(); }, false});
    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(list_, 0, 0.0f);
    fillRemainingSpace(list_);

    const std::string current = frameBase ? frameBase->getShardCode() : std::string();
    const std::string normal = "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h74_";
    std::vector<std::shared_ptr<ItemFrame>> rows;
    std::shared_ptr<ItemFrame> currentRow;
    for (const auto& entry : Vesku::Shard::Default::instance().shards) {
        const core::Amf& shard = entry.second.record;
        auto row = std::make_shared<ItemFrame>(shard["code"].toString());
        row->init_construct();
        row->setLayout(FrameLayout::Vertical, 0);
        row->setChildAlignment(4 | 0x10);
        row->setWidth(w);
        addTilesetBackground(*row, normal); // the row takes the tileset's height
        row->setPadding(int32_t(20 * s), int32_t(10 * s), int32_t(20 * s), int32_t(10 * s));
        if (auto pressed = createNineSliceTileset(
                1, "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h74_", 8))
            row->attachNode(pressed);

        auto titleLine = createLayoutFrame(FrameLayout::Horizontal, int32_t(10 * s), 4 | 0x10);
        titleLine->setAutoHeight(true);
        titleLine->setWidth(row->getInnerWidth());
        auto spacer = createSpacerFrame();
        auto flags = GUIFramePtr();
        createShardFlagsRow(flags, entry.second);
        auto nickLabel = createPageLabel(shard["nick"].toString(), "static/data/font/large_bold.fnt", "red");
        auto titleLabel =
            createPageLabel("(" + shard["title"].toString() + ")", "static/data/font/large.fnt", "standart");
        titleLine->addWidget(nickLabel, 0, 0.0f);
        titleLine->addWidget(titleLabel, 0, 0.0f);
        titleLine->addWidget(spacer, 0, 0.0f);
        if (flags) {
            flags->setPadding(flags->getPaddingLeft(), flags->getPaddingBottom(), flags->getPaddingRight(),
                              int32_t(10 * s));
            titleLine->addWidget(flags, 0, 0.0f);
        }
        GUILabel::fitToRow({nickLabel, titleLabel});
        spacer->setWidth(remainingWidthInParent(spacer));
        row->addWidget(createPageLabel(shard["description"].toString(), "static/data/font/normal.fnt", "standart",
                                       row->getInnerWidth(), 0),
                       0, 0.0f);
        row->addWidget(titleLine, 0, 0.0f);
        row->updateLook();
        std::weak_ptr<ItemFrame> weak = row;
        row->setCallback([this, weak] {
            if (auto r = weak.lock())
                select(r);
        });
        if (!current.empty() && row->getCode() == current)
            currentRow = row;
        else
            rows.push_back(row);
    }
    // The current shard first, then the others in the list's order.
    if (currentRow)
        list_->addItem(currentRow);
    for (const auto& row : rows)
        list_->addItem(row);
    if (currentRow)
        select(currentRow);
}

void Frame::select(const std::shared_ptr<ItemFrame>& row)
{
    selected_ = row;
    if (list_)
        list_->getContent()->selectChild(row);
}

void Frame::proceed()
{
    auto row = selected_.lock();
    if (!row || !frameBase)
        return;
    frameBase->setShardCode(row->getCode());
    frameBase->goBack();
    frameBase->goBack();
    frameBase->showCreateUserPage();
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (list_)
        fillRemainingSpace(list_);
}

} // namespace Shards
} // namespace Page
} // namespace Login
} // namespace Modules
