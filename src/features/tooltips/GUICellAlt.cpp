#include "features/tooltips/GUICellAlt.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCPoint.h"
#include "features/character/StatsViewImmutable.h"
#include "features/items/ItemInfoBlocks.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIDurabilityWidget.h"
#include "gui/widgets/GUIProgressBar.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kCellAltListFrame = "static/data/gui/panels/ListFrame";
const char* const kCellAltBarTileset = "static/data/gui/tilesets/progressbars/progressBarPanel";

// A block of the tooltip: a frame of the width with the panel background
// when one is named (grey when the tooltip is).
GUIFramePtr cellAltBlock(int32_t width, const char* background, bool grey, int32_t padL, int32_t padB, int32_t padR,
                         int32_t padT)
{
    using WindowShell::scaled;
    auto block = GUIFrame::createWithSize(width, 0);
    block->setAutoHeight(true);
    block->setLayout(FrameLayout::Vertical, 0);
    block->setPadding(scaled(float(padL)), scaled(float(padB)), scaled(float(padR)), scaled(float(padT)));
    if (background) {
        if (auto tiles = createNineSliceTileset(0, background, 8)) {
            if (grey)
                tiles->setShader("blackandwhite");
            block->attachNode(tiles);
        }
    }
    return block;
}

std::shared_ptr<GUICustomRichTextView> cellAltText(int32_t width, const TextStyle& style, const std::string& text)
{
    auto view = GUICustomRichTextView::create(width, 0);
    view->pushStyle(style);
    view->setText(text, 0, false);
    return view;
}

// A component of the comparison text's colour: the integer modulo 256.
uint8_t cellAltComponent(const EventParams& data, const std::string& key, uint8_t def)
{
    const int32_t* value = findAnyValue<int32_t>(data, key);
    if (!value)
        return def;
    return uint8_t(((*value % 256) + 256) % 256);
}

GUIProgressBarPtr cellAltBar(int32_t width, const cocos2d::ccColor3B& color, int32_t percent)
{
    auto fill = createNineSliceTileset(0, kCellAltBarTileset, 8);
    const int32_t height = fill ? fill->getMinHeight() : 0;
    auto bar = GUIProgressBar::create(cocos2d::CCSize(float(width), float(height)));
    bar->init_construct();
    if (fill)
        fill->setColor(color);
    bar->setFill(fill);
    bar->setValue(percent);
    return bar;
}

} // namespace

cocos2d::ccColor3B itemQualityColor(int32_t quality)
{
    const auto& qualities = World::instance().getQualities();
    const auto it = qualities.find(quality);
    if (it == qualities.end())
        return getNamedColor("title");
    const HtmlColor& c = it->second.getColor();
    return {c.red(), c.green(), c.blue()};
}

GUICellAlt::GUICellAlt(const EventParams& data) : GUIBaseAlt(data)
{
    using WindowShell::scaled;
    if (data.empty())
        return;
    const bool grey = getAnyValue<bool>(data_, "grey", false);
    setSize(scaled(720.0f), 0);
    setAutoHeight(true);
    setUpFrame(FrameLayout::Vertical, 8, 16, 8, 16, 8);
    if (grey) {
        if (auto background = getAttachedNode(0))
            background->setShader("blackandwhite");
    }
    auto add = [this](const GUIWidgetPtr& block) { addWidget(block, getChildCount(), 0.0f); };

    const auto& tpls = World::instance().getItemTpls();
    const auto tplIt = tpls.find(dataInt("itemTplId"));
    if (tplIt == tpls.end()) {
        clientUpdate(0.0f);
        return;
    }
    const ItemTpl& tpl = tplIt->second;
    if (const ItemData* item = findAnyValue<ItemData>(data_, "itemData"))
        item_ = *item;
    const int32_t inner = getInnerWidth();

    auto title = GUILabel::create(tpl.title(), "static/data/font/normal_bold.fnt", inner, 1, false);
    title->setColor(itemQualityColor(tpl.quality()));
    add(title);
    add(buildItemPropertyLines(data_, inner, grey, properties_));

    if (const ItemData* compare = findAnyValue<ItemData>(data_, "compareItem"))
        compared_ = *compare;
    if (compared_.getId().empty() && (item_.getId().empty() || item_.getSlot() == 0) && tpl.slotId() > 0)
        compared_ = World::instance().getUser().getMountItemData(tpl.slotId());

    auto body = cellAltBlock(inner, nullptr, grey, 4, 4, 4, 4);
    if (!tpl.effectDescription().empty()) {
        auto effects = cellAltBlock(body->getInnerWidth(), nullptr, grey, 4, 0, 4, 0);
        auto view = GUICustomRichTextView::create(effects->getInnerWidth(), 0);
        TextStyle style = view->currentStyle();
        style.color = getNamedColor("title");
        view->pushStyle(style);
        view->setText(tpl.effectDescription(), 0, false);
        effects->addWidget(view, 0, 0.0f);
        body->addWidget(effects, body->getChildCount(), 0.0f);
    }
    if (!tpl.skills().empty()) {
        const int32_t nameWidth = body->getInnerWidth() * 3 / 4;
        const int32_t valueWidth = body->getInnerWidth() / 4;
        std::shared_ptr<StatsViewImmutable> stats;
        if (!compared_.getId().empty()) {
            const ItemTpl* other = compared_.getTpl();
            stats = std::make_shared<StatsViewImmutable>(
                buildStatsComparison(tpl.skills(), other ? other->skills() : AmfMap<double>()), nameWidth,
                valueWidth, false, false, grey);
        } else {
            stats = std::make_shared<StatsViewImmutable>(tpl.skills(), nameWidth, valueWidth, false, grey);
        }
        stats->init_construct();
        body->addWidget(stats, body->getChildCount(), 0.0f);
    }
    if (body->getChildCount() > 0)
        add(body);

    const EnchantsInfo& enchants = item_.getEnchantsInfo();
    if (!item_.getId().empty() && (!enchants.enchants().empty() || !enchants.enchants2().empty()) &&
        enchants.quality() == 0) {
        auto block = cellAltBlock(inner, nullptr, grey, 4, 4, 4, 4);
        auto caption = GUILabel::create(localizeText("Улучшения"), "static/data/font/normal_bold.fnt", 0, 0, false);
        caption->setColor(getNamedColor("title"));
        block->addWidget(caption, 0, 0.0f);
        showItemEnchants(block, item_, EnchantsInfo(), grey);
        add(block);
    }

    if (properties_.offer && properties_.offer->id() != 0) {
        const std::string restriction = getNpcItemRestrictionText(*properties_.offer);
        if (!restriction.empty()) {
            auto block = cellAltBlock(inner, nullptr, grey, 16, 8, 16, 8);
            block->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
            TextStyle style(true, "static/data/font/normal.fnt", getNamedColor("red"));
            block->addWidget(cellAltText(block->getInnerWidth(), style, restriction), 0, 0.0f);
            add(block);
        }
    }

    if (!tpl.description().empty()) {
        auto block = cellAltBlock(inner, kCellAltListFrame, grey, 16, 8, 16, 8);
        block->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
        auto view = GUICustomRichTextView::create(block->getInnerWidth(), 0);
        TextStyle style = view->currentStyle();
        style.color = {32, 32, 0};
        view->pushStyle(style);
        view->setText(tpl.description(), 0, false);
        block->addWidget(view, 0, 0.0f);
        add(block);
    }

    if (tpl.maxCharge() != 0) {
        auto block = GUIFrame::createWithSize(std::max(0, inner - scaled(24.0f)), 0);
        block->setAutoHeight(true);
        block->setLayout(FrameLayout::Vertical, 0);
        const std::string format =
            localizeText("Уровень заряда") + ": %d " + localizeText("из") + " %d";
        auto label = GUILabel::create(safeFormat(format, item_.getCharge(), tpl.maxCharge()),
                                      "static/data/font/normal_bold.fnt", 0, 0, false);
        label->setColor(getNamedColor("standart"));
        const double share = double(item_.getCharge()) * 100.0 / double(tpl.maxCharge());
        chargePercent_ = std::clamp(std::isfinite(share) ? int32_t(std::clamp(share, -1.0, 101.0)) : 0, 0, 100);
        auto bars = GUIFrame::create();
        bars->setAutoWidth(true);
        bars->setAutoHeight(true);
        bars->setLayout(FrameLayout::Horizontal, 0);
        bars->setChildAlignment(3);
        auto back = cellAltBar(block->getInnerWidth(), {206, 178, 96}, 100);
        auto front = cellAltBar(block->getInnerWidth(), {255, 165, 0}, chargePercent_);
        front->setIgnoredByLayout(true);
        front->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
        bars->addWidget(back, 0, 1.0f);
        bars->addWidget(front, 0, 2.0f);
        block->addWidget(bars, 0, 0.0f);
        block->addWidget(label, 0, 0.0f);
        add(block);
    }

    if (tpl.maxDurability() > 0) {
        auto durability = GUIDurabilityWidget::create(localizeText("Состояние предмета"), "static/data/font/small.fnt",
                                                      float(inner - scaled(24.0f)));
        int32_t current = tpl.maxDurability();
        int32_t maximum = tpl.maxDurability();
        if (!item_.getId().empty()) {
            current = item_.getDurability();
            maximum = item_.getMaxDurability();
            if (current < 1 && maximum < 1)
                current = maximum = tpl.maxDurability();
        }
        durability->setDurability(current, maximum);
        add(durability);
    }

    const std::string compareText = dataText("compareText");
    if (!compareText.empty()) {
        auto block = cellAltBlock(inner, kCellAltListFrame, grey, 16, 8, 16, 8);
        block->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
        const cocos2d::ccColor3B& title = getNamedColor("title");
        auto label = GUILabel::create(compareText, "static/data/font/normal_bold.fnt", block->getInnerWidth(), 0, false);
        label->setColor({cellAltComponent(data_, "compareTextColorR", title.r),
                         cellAltComponent(data_, "compareTextColorG", title.g),
                         cellAltComponent(data_, "compareTextColorB", title.b)});
        block->addWidget(label, 0, 0.0f);
        add(block);
    }
    clientUpdate(0.0f);
}

GUICellAlt::~GUICellAlt() = default;

GUICellAltPtr GUICellAlt::createPair(const GUICellAltPtr& first, const GUICellAltPtr& second)
{
    auto pair = std::make_shared<GUICellAlt>(EventParams());
    pair->first_ = first;
    pair->second_ = second;
    first->setFollows(false);
    second->setFollows(false);
    pair->setLayout(FrameLayout::Horizontal, 0);
    pair->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    pair->setAutoWidth(true);
    pair->setAutoHeight(true);
    pair->addWidget(first, 0, 0.0f);
    pair->addWidget(second, 0, 0.0f);
    pair->updateLayout();
    pair->setLayout(FrameLayout::None, 0);
    pair->init_construct();
    pair->clientUpdate(0.0f);
    return pair;
}

void GUICellAlt::clientUpdate(float dt)
{
    if (follow_)
        placeNearPointer(56, 56, 56);
    if (first_ && second_) {
        const std::shared_ptr<MainGUI>& gui = World::instance().getMainGui();
        const cocos2d::CCPoint& touch = World::instance().lastTouchLocation();
        const cocos2d::CCPoint point = gui ? gui->convertToNodeSpace(touch) : touch;
        const bool rightHalf = gui && point.x > float(gui->getWidth()) * 0.5f;
        const int32_t top = getHeight() - getPaddingTop();
        const int32_t right = getWidth() - getPaddingRight();
        const int32_t left = getPaddingLeft();
        const GUICellAltPtr& atLeft = rightHalf ? second_ : first_;
        const GUICellAltPtr& atRight = rightHalf ? first_ : second_;
        atLeft->setPosition(left, top, WidgetAlign::Left | WidgetAlign::Top);
        atRight->setPosition(right, top, WidgetAlign::Right | WidgetAlign::Top);
    }
    if (properties_.countdown) {
        const double remaining = properties_.expiryTime - getServerTime();
        if (remaining >= 0.0) {
            const int seconds = remaining >= 2147483647.0 ? 2147483647 : int(remaining);
            const std::string text = formatTimeInterval(seconds, false, 2);
            if (text != properties_.countdown->getText())
                properties_.countdown->setText(text);
        }
    }
    GUIFrame::clientUpdate(dt);
}
