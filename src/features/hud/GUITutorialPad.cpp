#include "features/hud/GUITutorialPad.h"

#include "core/NamedColors.h"
#include "data/Settings.h"
#include "data/World.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/WindowShell.h"

#include <GL/gl.h>
#include <GL/glext.h>

std::shared_ptr<GUITutorialPad> GUITutorialPad::create()
{
    auto widget = std::make_shared<GUITutorialPad>();
    widget->init_construct();
    return widget;
}

GUITutorialPad::GUITutorialPad()
{
    setFlag(WidgetFlag::SeparateLayer, true);
    setTouchTransparent(false);
    setFlag(WidgetFlag::Open, false);
    setVisible(false);
    setName("tutorialPad");
    const int32_t W = WindowShell::screenWidth();
    const int32_t H = WindowShell::screenHeight();
    setSize(W, H);
    maskClearColor_[3] = static_cast<float>(World::instance().getSettings().tutorialBackground());

    auto glow = GUISprite::create("static/data/gui/cells/deck_glow.png");
    glowFrame_ = GUIFrame::createWithSize(glow->getWidth(), glow->getHeight());
    glowFrame_->addWidget(glow, 0, 0.0f);
    glowLabel_ = GUILabel::create("", "static/data/font/huge_bold.fnt", 0, 0, false);
    glowLabel_->setColor(getNamedColor("yellow"));
    glowLabel_->setPosition(glowFrame_->getWidth() / 2, glowFrame_->getHeight() / 2, 3);
    glowFrame_->addWidget(glowLabel_, 0, 0.0f);
    glowFrame_->setPosition(getWidth() / 2, 300, 0x21);
    glowFrame_->setVisible(false);
    addWidget(glowFrame_, 0, 3.0f);

    overlay_ = GUIFrame::createWithSize(getWidth(), getHeight());
    addWidget(overlay_, 0, 2.0f);

    if (maskClearColor_[3] > 0.0f)
        makeMask(W, H);
}

GUITutorialPad::~GUITutorialPad() = default;

void GUITutorialPad::makeMask(int32_t width, int32_t height)
{
    if (!mask_) {
        auto mask = cocos2d::CCRenderTexture::create();
        if (!mask || width <= 0 || height <= 0 || !mask->initWithSize("TutorialMask", width, height, false))
            return;
        const cocos2d::CCSize size(static_cast<float>(width), static_cast<float>(height));
        mask->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
        mask->setContentSize(size);
        mask->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
        if (auto sprite = mask->getSprite()) {
            sprite->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
            sprite->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
            if (auto texture = sprite->getTexture()) {
                glBindTexture(GL_TEXTURE_2D, texture->getName());
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            }
            sprite->setOpacity(255);
            sprite->setColor(cocos2d::ccColor3B{255, 255, 255});
            sprite->setFlipY(true);
            sprite->setContentSize(size);
        }
        mask->setVisible(false);
        mask_ = mask;
    }
    mask_->setVisible(true);
    addChild(mask_, 1.0f);
    if (auto sprite = mask_->getSprite())
        sprite->setBlendFunc(cocos2d::ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
}
