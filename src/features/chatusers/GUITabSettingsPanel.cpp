#include "features/chatusers/GUITabSettingsPanel.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "features/chat/GUIChatChannelTab.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUILabel.h"

std::function<void(const std::shared_ptr<GUIChatChannelTab>&)> GUITabSettingsPanel::onDelete;

GUITabSettingsPanel::GUITabSettingsPanel(const std::shared_ptr<GUIChatChannelTab>& tab, bool withoutDelete)
    : tab_(tab),
      withoutDelete_(withoutDelete)
{
}

GUITabSettingsPanel::~GUITabSettingsPanel() = default;

void GUITabSettingsPanel::init_construct()
{
    GUIFrame::init_construct();
    setLayout(FrameLayout::Vertical, int32_t(10 * guiScale));
    setChildAlignment(WidgetAlign::CenterX);
    setAutoWidth(true);
    setAutoHeight(true);
    const auto tab = tab_.lock();
    // The title is the player's own text: a plain label, never markup.
    titleLabel_ = GUILabel::create(tab ? localizeText(tab->data.getTitle()) : std::string(),
                                   "static/data/font/normal.fnt", 0, 1, true);
    titleLabel_->setColor(cocos2d::ccColor3B{72, 45, 23});
    addWidget(titleLabel_, 0, 0.0f);
    if (withoutDelete_)
        return;
    const std::weak_ptr<GUIChatChannelTab> weak = tab_;
    deleteButton_ = Gui::Default::Button::Detail::ButtonWithTextImplFrame::create(
        localizeText("Удалить"), "static/data/font/small_gradient.fnt", std::nullopt,
        "static/data/gui/tilesets/general/buttons/btn_green_", std::nullopt, int32_t(20 * guiScale),
        int32_t(20 * guiScale), [weak] {
            const auto target = weak.lock();
            if (target && onDelete)
                onDelete(target);
        });
    addWidget(deleteButton_, 0, 0.0f);
}
