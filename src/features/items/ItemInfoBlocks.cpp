#include "features/items/ItemInfoBlocks.h"

#include "core/NamedColors.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/GUILabel.h"

namespace {

void itemInfoEnchantLines(GUIFrame& frame, const AmfMap<int32_t>& enchants)
{
    const auto& tpls = World::instance().getItemTpls();
    for (const auto& enchant : enchants) {
        int32_t tplId = 0;
        try {
            tplId = std::stoi(enchant.first);
        } catch (...) {
            continue;
        }
        const auto tpl = tpls.find(tplId);
        if (tpl == tpls.end())
            continue;
        auto line = GUILabel::create(tpl->second.title(), "static/data/font/normal.fnt", frame.getInnerWidth(), 0,
                                     false);
        line->setColor(getNamedColor("standart"));
        frame.addWidget(line, frame.getChildCount(), 0.0f);
    }
}

} // namespace

void showItemEnchants(const std::shared_ptr<GUIFrame>& frame, const ItemData& item, const EnchantsInfo& extra,
                      bool)
{
    if (!frame)
        return;
    itemInfoEnchantLines(*frame, extra.enchants());
    itemInfoEnchantLines(*frame, extra.enchants2());
    itemInfoEnchantLines(*frame, item.getEnchantsInfo().enchants());
    itemInfoEnchantLines(*frame, item.getEnchantsInfo().enchants2());
}

std::string getNpcItemRestrictionText(const NpcItem& offer)
{
    if (offer.npcId() != World::instance().getSettings().globalStoreNpc())
        return offer.restricted();
    return std::string();
}

void fillMedalAlt(GUIFrame& alt, const EventParams& medal)
{
    for (const char* key : {"note", "author"}) {
        const std::string text = getAnyValue<std::string>(medal, key, std::string());
        if (text.empty())
            continue;
        auto label = GUILabel::create(text, "static/data/font/normal.fnt", alt.getInnerWidth(), 0, false);
        label->setColor(getNamedColor("standart"));
        alt.addWidget(label, alt.getChildCount() + 1, 0.0f);
    }
}
