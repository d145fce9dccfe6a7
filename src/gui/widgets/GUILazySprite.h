#pragma once

#include "gui/widgets/GUISprite.h"

class GUILazySprite;
using GUILazySpritePtr = std::shared_ptr<GUILazySprite>;

// A picture that shows its image at once when an atlas frame or a loaded
// texture has it, and otherwise asks the resource manager for the file (bundle,
// cache or download), after a delay or at once, and shows it when the file's
// Evt::ResourceLoaded arrives. The previous picture stays while it waits.
class GUILazySprite : public GUISprite {
public:
    static GUILazySpritePtr create(const std::string& path, float delay);

    GUILazySprite(const std::string& path, float delay);
    ~GUILazySprite() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // True when the picture is shown at once.
    bool loadImage(const std::string& path, float delay);

    const std::string& getImagePath() const { return imagePath_; }

protected:
    GUILazySprite();
    void requestFile();

    std::string imagePath_;
};
