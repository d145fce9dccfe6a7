#include "gui/widgets/GUIBadge.h"

#include "app/GuiScale.h"
#include "core/SafeFormat.h"
#include "data/Badge.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"

GUIBadgePtr GUIBadge::create(int32_t badgeId, int32_t count, bool large)
{
    auto badge = std::make_shared<GUIBadge>(badgeId, count, large);
    badge->init_construct();
    return badge;
}

GUIBadge::GUIBadge(int32_t badgeId, int32_t count, bool large)
{
    autoWidth_ = true;
    autoHeight_ = true;
    const auto& badges = World::instance().getBadges();
    const auto it = badges.find(badgeId);
    if (it != badges.end() && count >= 0) {
        const Badge& record = it->second;
        addWidget(GUILazySprite::create(large ? record.pictureBigMobile() : record.pictureMobile(), 0.0f), 0, 0.0f);
        count_ = GUILabel::create(safeFormat("%i", count),
                                  large ? "static/data/font/large_outlined.fnt" : "static/data/font/normal_outlined.fnt",
                                  0, 0, false);
        count_->setColor({255, 255, 0});
        addWidget(count_, 0, 0.0f);
    }
    setChildAlignment(3);
    setLayout(FrameLayout::Horizontal, int32_t(2 * guiScale));
}

GUIBadge::~GUIBadge() = default;
