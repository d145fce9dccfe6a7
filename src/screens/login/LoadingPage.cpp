#include "screens/login/LoadingPage.h"
#include "screens/login/PageHelpers.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISimpleGear.h"

#include <cinttypes>
#include <cstdio>

namespace Modules {
namespace Login {
namespace Page {
namespace Loading {

namespace loadingpage_detail {


// "%.2f %s" of a byte count: b below 1 KiB, then kb, mb and gb.
void appendSize(std::string& out, uint64_t bytes)
{
    double value = double(bytes);
    const char* unit = "b";
    if (bytes >= 1073741824ull) {
        value /= 1073741824.0;
        unit = "gb";
    } else if (bytes >= 1048576ull) {
        value /= 1048576.0;
        unit = "mb";
    } else if (bytes >= 1024ull) {
        value /= 1024.0;
        unit = "kb";
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f %s", value, unit);
    out += text;
}

} // namespace loadingpage_detail

std::shared_ptr<Frame> Frame::create(Detail::FrameBase* frameBase, const std::string& title)
{
    auto page = std::make_shared<Frame>(frameBase, title);
    page->init_construct();
    return page;
}

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title)
{
    build();
}

Frame::~Frame() = default;

void Frame::build()
{
    setLayout(FrameLayout::Vertical, scaledLength(20));
    setChildAlignment(0x14);
    itemsList = GUIListPanel::create(false);
    itemsList->setSize(getInnerWidth(), 0);
    itemsList->stickMode = GUIListPanel::StickEnd;
    messageArea = GUIFrame::create();
    messageArea->init_construct();
    messageArea->setLayout(FrameLayout::Vertical, scaledLength(20));
    messageArea->setChildAlignment(0x11);
    messageArea->setAutoHeight(true);
    messageArea->setWidth(getInnerWidth());
    messageArea->setVisible(false);
    gear = GUISimpleGear::create();
    gear->setIgnoredByLayout(true);
    gear->setPosition(getWidth() / 2, getHeight() / 2, 3);
    addWidget(messageArea, 0, 0.0f);
    addWidget(itemsList, 0, 0.0f);
    addWidget(gear, 0, 0.0f);
    itemsList->setHeight(std::max(0, remainingHeightInParent(itemsList)));
}

std::string Frame::progressText(uint64_t current, const boost::optional<uint64_t>& currentBytes, uint64_t total,
                                const boost::optional<uint64_t>& totalBytes)
{
    std::string text;
    if (totalBytes) {
        loadingpage_detail::appendSize(text, currentBytes ? *currentBytes : 0);
        text += "/";
        loadingpage_detail::appendSize(text, *totalBytes);
        return text;
    }
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%" PRIu64 "/%" PRIu64, current, total);
    return buffer;
}

void Frame::addItemFrame(const std::string& name, uint64_t count, const boost::optional<uint64_t>& byteSize,
                         bool confirm, const boost::optional<std::string>& message,
                         const boost::optional<std::string>& buttonText)
{
    if (currentProgressLabel) {
        const cocos2d::ccColor3B done = getNamedColor("oliveDrab");
        if (currentNameLabel)
            currentNameLabel->setColor(done);
        currentProgressLabel->setColor(done);
    }
    currentName = name;
    auto row = GUIFrame::create();
    row->init_construct();
    row->setWidth(itemsList->getInnerWidth());
    row->setLayout(FrameLayout::Sides, 0);
    row->setChildAlignment(0x14);
    row->setAutoHeight(true);
    auto nameBox = GUIFrame::create();
    nameBox->init_construct();
    nameBox->setAutoWidth(true);
    nameBox->setAutoHeight(true);
    nameBox->setLayout(FrameLayout::Horizontal, 0);
    nameBox->setChildAlignment(0x14);
    const cocos2d::ccColor3B running = getNamedColor("darkOrange");
    currentNameLabel = GUILabel::create(name, "static/data/font/normal.fnt", 0, 0, false);
    currentNameLabel->setColor(running);
    currentProgressLabel =
        GUILabel::create(progressText(0, uint64_t(0), count, byteSize), "static/data/font/normal.fnt", 0, 0, false);
    currentProgressLabel->setColor(running);
    currentTotal = count;
    currentTotalBytes = byteSize;
    nameBox->addWidget(currentNameLabel, 0, 0.0f);

    messageArea->removeAllWidgets(false);
    if (!confirm) {
        messageArea->setVisible(false);
    } else {
        const std::string text =
            message ? *message
                    : localizeText("Рекомендуем загружать все обновления для более комфортной игры.");
        auto label = GUILabel::create(text, "static/data/font/large.fnt", messageArea->getInnerWidth(), 1, false);
        label->setColor(getNamedColor("standart"));
        const std::string caption = buttonText ? *buttonText : localizeText("Загрузить обновления позже");
        std::weak_ptr<GUIWidget> weak = selfPtr();
        auto button = makeTilesetTextButton(
            caption, "static/data/font/normal.fnt", getNamedColor("title"),
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
            [weak] {
                if (auto page = std::dynamic_pointer_cast<Frame>(weak.lock()))
                    page->postpone();
            },
            std::nullopt);
        messageArea->addWidget(button, 0, 0.0f);
        messageArea->addWidget(label, 0, 0.0f);
        messageArea->setVisible(true);
    }
    itemsList->setHeight(std::max(0, remainingHeightInParent(itemsList)));
    row->addWidget(nameBox, 0, 0.0f);
    row->addWidget(currentProgressLabel, 0, 0.0f);
    itemsList->addItem(row);
}

void Frame::updateItemProgress(uint64_t current, const boost::optional<uint64_t>& currentBytes)
{
    if (!currentProgressLabel)
        return;
    currentProgressLabel->setText(progressText(current, currentBytes, currentTotal, currentTotalBytes));
}

void Frame::postpone()
{
    if (messageArea)
        messageArea->setVisible(false);
    Model::instance()->queueEvent(Evt::SkipLoadStep, EventParams());
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (gear)
        gear->setPosition(getWidth() / 2, getHeight() / 2, 3);
    if (itemsList)
        itemsList->setHeight(std::max(0, remainingHeightInParent(itemsList)));
}

} // namespace Loading
} // namespace Page
} // namespace Login
} // namespace Modules
