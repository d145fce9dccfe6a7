#include "features/items/GUIQuickBuyingEffects.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIQuickBuyingEffects> GUIQuickBuyingEffects::create()
{
    auto widget = std::make_shared<GUIQuickBuyingEffects>();
    widget->init_construct();
    return widget;
}

GUIQuickBuyingEffects::GUIQuickBuyingEffects() : GUIWindow2("quickBuyEffect", 3, 0)
{
    using WindowShell::scaled;
    setHelpButtonVisible(true);
    setCloseButtonVisible(true);
    setSuperTitle(localizeText("Особые эффекты"));
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(0x14);
    fitToScreen(2.0f);

    separator_ = GUISeparator::create("static/data/gui/panels/defaultV.png", getInnerHeight(), true);
    const int32_t L = static_cast<int32_t>(static_cast<float>(getInnerWidth()) * 0.4f);
    const int32_t U = separator_->getWidth() + L;
    const int32_t R = getInnerWidth() - U;

    categoryList_ = GUIListPanel::create(false);
    if (const auto& content = categoryList_->getContent()) {
        content->setChildAlignment(0x14);
        content->setPadding(scaled(8), 0, scaled(8), 0);
    }
    categoryList_->setSize(L, getInnerHeight());
    addWidget(categoryList_, 0, 4.0f);
    addWidget(separator_, 0, 0.0f);

    noEffectsLabel_ = GUILabel::create(localizeText("Нет подходящих Вам по уровню, эффектов данной категории"),
                                       "static/data/font/normal_bold.fnt", WindowShell::plusScaled(R, -80), 1, false);
    noEffectsLabel_->setIgnoredByLayout(true);
    noEffectsLabel_->setVisible(false);
    noEffectsLabel_->setColor(getNamedColor("dark"));
    noEffectsLabel_->setPosition(getWidth() - R / 2, getInnerHeight() / 2 + getPaddingBottom(), 3);
    addWidget(noEffectsLabel_, 0, 0.0f);

    effectsList_ = GUIListPanel::create(false);
    if (const auto& content = effectsList_->getContent()) {
        content->setChildAlignment(0x14);
        content->setPadding(scaled(20), scaled(10), scaled(20), scaled(10));
    }
    effectsList_->setSize(R, getInnerHeight());
    addWidget(effectsList_, 0, 0.0f);

    int32_t titleWidth = getInnerWidth();
    for (GUIWidget* part : {static_cast<GUIWidget*>(closeButton_.get()), static_cast<GUIWidget*>(helpButton_.get()),
                            static_cast<GUIWidget*>(extraTitleFrame_.get())})
        if (part && part->isVisible() && !part->isHidden())
            titleWidth -= part->getWidth();
    titleFrame_ = GUIFrame::createWithSize(titleWidth, 0);
    titleFrame_->setAutoHeight(true);
    titleFrame_->setLayout(FrameLayout::Horizontal, 0);
    titleFrame_->setChildAlignment(3);
    categoriesHeader_ = GUILabel::create(localizeText("Категории эффектов"), "static/data/font/large.fnt",
                                         static_cast<int32_t>(static_cast<float>(titleWidth) * 0.4f), 1, true);
    categoriesHeader_->setColor(getNamedColor("standart"));
    effectsHeader_ = GUILabel::create(localizeText("Доступные эффекты"), "static/data/font/large.fnt",
                                      titleWidth - categoriesHeader_->getWidth(), 1, true);
    effectsHeader_->setColor(getNamedColor("standart"));
    titleFrame_->addWidget(categoriesHeader_, 0, 0.0f);
    titleFrame_->addWidget(effectsHeader_, 0, 0.0f);
    setTitleIcon(titleFrame_);
}

GUIQuickBuyingEffects::~GUIQuickBuyingEffects() = default;
