#include "features/minigames/GUIDiceScoreFrame.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<GUIDiceScoreFrame> GUIDiceScoreFrame::create(const std::string& nick)
{
    const float s = guiScale;
    auto line = std::make_shared<GUIDiceScoreFrame>();
    line->setSize(static_cast<int32_t>(380.0f * s), 0);
    line->setAutoHeight(true);
    line->updateLayout();
    const int32_t gap = static_cast<int32_t>(8.0f * s);
    line->setLayout(FrameLayout::Horizontal, gap);
    line->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    line->setPadding(gap, gap, gap, gap);
    const float nameWidth = static_cast<float>(line->getInnerWidth()) - 80.0f * s - 16.0f * s;
    line->nameLabel_ =
        GUILabel::create("Player", "static/data/font/normal_outlined.fnt", static_cast<int32_t>(nameWidth), 0, true);
    line->nameLabel_->setColor(getNamedColor("lightYellow"));
    line->addWidget(line->nameLabel_, 0, 0.0f);
    line->scoreLabel_ = GUILabel::create("0", "static/data/font/normal_gradient.fnt", static_cast<int32_t>(80.0f * s), 2,
                                         true);
    line->scoreLabel_->setColor(getNamedColor("lightYellow"));
    line->addWidget(line->scoreLabel_, 0, 0.0f);
    line->highlight_ = createNineSliceTileset(0, "static/data/gui/panels/panel7", 8);
    if (line->highlight_) {
        // The line starts without a visible background; the pulse shows it.
        line->highlight_->setColor(cocos2d::ccColor3B{255, 255, 255});
        line->highlight_->setOpacity(0);
        line->attachNode(line->highlight_);
    }
    line->init_construct();
    line->nameLabel_->setText(nick.empty() ? localizeText("Кок") : nick);
    return line;
}

GUIDiceScoreFrame::GUIDiceScoreFrame() = default;

GUIDiceScoreFrame::~GUIDiceScoreFrame() = default;

void GUIDiceScoreFrame::setScore(int32_t score)
{
    scoreLabel_->setText(safeFormat("%i", score));
}

void GUIDiceScoreFrame::startHighlight()
{
    highlightRunning_ = true;
    highlightFrame_ = 0;
}

void GUIDiceScoreFrame::clientUpdate(float dt)
{
    if (highlightRunning_) {
        // Eleven frames from transparent through full back to transparent.
        const double phase = std::sin(static_cast<double>(highlightFrame_) * M_PI / 10.0);
        if (highlight_)
            highlight_->setOpacity(static_cast<uint8_t>(std::max(0, static_cast<int32_t>(phase * 255.0))));
        if (highlightFrame_ >= 10) {
            highlightRunning_ = false;
            highlightFrame_ = 0;
        } else {
            ++highlightFrame_;
        }
    }
    GUIFrame::clientUpdate(dt);
}
