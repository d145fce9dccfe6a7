#include "screens/login/AgreementFrame.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/TilesetButtons.h"
#include "network/ShardList.h"

namespace Modules {
namespace Login {
namespace Page {

namespace {

GUIWidgetPtr agreementButton(const std::string& caption, const std::string& path,
                             const std::function<void(const std::string&)>& openPage)
{
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    return makeTilesetTextButton(caption, "static/data/font/normal.fnt", getNamedColor("title"),
                                 buttons + "btn_light_yellow_shadow_h34_", buttons + "btn_light_yellow_pressed_h34_",
                                 [openPage, path] {
                                     if (openPage)
                                         openPage(path);
                                 },
                                 std::nullopt);
}

} // namespace

std::string shardInfoPageAddress(const std::string& path)
{
    const auto& list = Vesku::Shard::Default::instance();
    auto shard = list.shards.find(list.defaultCode);
    if (shard == list.shards.end() || shard->second.infoDomain().empty())
        return std::string();
    return "https://" + shard->second.infoDomain() + path;
}

GUIFramePtr setupAgreementFrame(std::shared_ptr<Gui::Button::Checkbox::Widget>& checkbox, int32_t width,
                                const std::function<void(const std::string& path)>& openPage)
{
    const float s = guiScale;
    auto block = GUIFrame::create();
    block->init_construct();
    block->setLayout(FrameLayout::Vertical, int32_t(20 * s));
    block->setChildAlignment(0x11);
    block->setAutoHeight(true);
    block->setWidth(width);

    auto row = GUIFrame::create();
    row->init_construct();
    row->setLayout(FrameLayout::Horizontal, int32_t(20 * s));
    row->setChildAlignment(0x14);
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    auto privacy = agreementButton(localizeText("Политика конфиденциальности"), "/about/agreement_mobile/", openPage);
    auto terms = agreementButton(localizeText("Условия обслуживания"), "/about/terms_mobile/", openPage);
    row->addWidget(terms, 0, 0.0f);
    row->addWidget(privacy, 0, 0.0f);

    checkbox = createYellowCheckbox(localizeText("Я согласен с политикой и условиями"));
    if (!checkbox->isChecked())
        checkbox->setChecked(true);
    block->addWidget(checkbox, 0, 0.0f);
    block->addWidget(row, 0, 0.0f);
    return block;
}

} // namespace Page
} // namespace Login
} // namespace Modules
