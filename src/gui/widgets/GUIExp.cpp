#include "gui/widgets/GUIExp.h"

#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"

GUIExpPtr GUIExp::create(const std::string& font)
{
    auto exp = std::make_shared<GUIExp>(true, font);
    exp->init_construct();
    return exp;
}

GUIExpPtr GUIExp::createLargeBold() { return create("static/data/font/large_bold.fnt"); }

GUIExp::GUIExp(bool large, const std::string& font)
{
    autoWidth_ = true;
    autoHeight_ = true;
    addWidget(GUILazySprite::create(large ? "static/data/gui/icons/expIconBig.png" : "static/data/gui/icons/expIcon.png",
                                    0.0f),
              0, 0.0f);
    label_ = GUILabel::create("", font, 0, 0, false);
    label_->setColor({64, 64, 64});
    addWidget(label_, 0, 0.0f);
    setChildAlignment(6);
    setLayout(FrameLayout::Horizontal, 0);
}

GUIExp::~GUIExp() = default;

GUIHonorPtr GUIHonor::createWithStyle(bool large, bool secondKind, const TextStyle& style)
{
    auto honor = std::make_shared<GUIHonor>(large, secondKind, style);
    honor->init_construct();
    return honor;
}

GUIHonorPtr GUIHonor::create(bool secondKind)
{
    TextStyle style(true, "static/data/font/large.fnt", getNamedColor("standart"));
    return createWithStyle(true, secondKind, style);
}

GUIHonor::GUIHonor(bool large, bool secondKind, const TextStyle& style)
    : style_(style),
      picture_(safeFormat("static/data/gui/icons/%s%s.png", secondKind ? "honor2" : "honor", large ? "IconBig" : "Icon"))
{
    autoWidth_ = true;
    autoHeight_ = true;
    addWidget(GUISprite::create(picture_), 0, 0.0f);
    label_ = GUILabel::create("", style_.font, 0, 0, false);
    label_->setColor(style_.color);
    addWidget(label_, 0, 0.0f);
    setChildAlignment(6);
    setLayout(FrameLayout::Horizontal, 0);
}

GUIHonor::~GUIHonor() = default;
