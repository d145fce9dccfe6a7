#include "gui/widgets/GUILazySprite.h"

#include "core/Model.h"
#include "engine/CCData.h"
#include "gui/core/GuiHost.h"
#include "resources/TextureUtils.h"

GUILazySpritePtr GUILazySprite::create(const std::string& path, float delay)
{
    auto sprite = std::make_shared<GUILazySprite>(path, delay);
    sprite->init_construct();
    return sprite;
}

GUILazySprite::GUILazySprite() = default;

GUILazySprite::GUILazySprite(const std::string& path, float delay) { loadImage(path, delay); }

GUILazySprite::~GUILazySprite() = default;

void GUILazySprite::requestFile()
{
    Model::instance()->addListener(Evt::ResourceLoaded, this);
    guiHost().readPicture(imagePath_);
}

bool GUILazySprite::loadImage(const std::string& path, float delay)
{
    imagePath_ = path;
    Model::instance()->removeListener(Evt::ResourceLoaded, this);
    if (setImage(path, true))
        return true;
    if (delay != 0.0f) {
        // The request asks for the path current when it runs; it needs this
        // widget alive, which the deferred action list guarantees.
        addDeferredAction(delay, [this] {
            if (!imagePath_.empty())
                requestFile();
        });
        return false;
    }
    requestFile();
    return false;
}

void GUILazySprite::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ResourceLoaded && !imagePath_.empty()) {
        const std::string* url = findAnyValue<std::string>(params, "url");
        if (url && *url == imagePath_) {
            Model::instance()->removeListener(Evt::ResourceLoaded, this);
            if (getAnyValue<bool>(params, "success", false)) {
                if (const auto* data = findAnyValue<std::shared_ptr<cocos2d::CCData>>(params, "data"))
                    Image::createTexture(*url, *data, false);
            }
            setImage(imagePath_, false);
        }
    }
    GUIWidget::onEvent(code, sender, params);
}
