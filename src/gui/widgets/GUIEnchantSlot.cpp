#include "gui/widgets/GUIEnchantSlot.h"

#include "gui/widgets/GUISprite.h"

GUIEnchantSlotPtr GUIEnchantSlot::create(const std::string& key, float scale)
{
    auto slot = std::make_shared<GUIEnchantSlot>(key, scale);
    slot->init_construct();
    return slot;
}

GUIEnchantSlot::GUIEnchantSlot(const std::string& key, float scale) : key_(key)
{
    autoWidth_ = true;
    autoHeight_ = true;
    slot_ = GUISprite::create("static/data/gui/iteminfo/meta_slot.png");
    slot_->setScale(scale);
    addWidget(slot_, 0, 0.0f);
    mark_ = GUISprite::create("static/data/gui/iteminfo/meta.png");
    mark_->setScale(scale);
    mark_->setIgnoredByLayout(true);
    mark_->setVisible(false);
    addWidget(mark_, 0, 1.0f);
    setLayout(FrameLayout::Vertical, 0);
    mark_->setPosition(width_ / 2, height_ / 2, 3);
}

GUIEnchantSlot::~GUIEnchantSlot() = default;

void GUIEnchantSlot::setEnchantId(int32_t id)
{
    enchantId_ = id;
    mark_->setVisible(id != 0);
}
