#pragma once

#include "features/tooltips/GUIBaseAlt.h"

class GUICustomRichTextView;

// A tooltip of one marked-up text ("text"): its font and colour from the
// data, wrapped at 600 design pixels when wider.
class GUITextAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUITextAlt> create(const EventParams& data);

    explicit GUITextAlt(const EventParams& data);
    ~GUITextAlt() override;

    void clientUpdate(float dt) override;

    const std::shared_ptr<GUICustomRichTextView>& view() const { return view_; }

private:
    std::shared_ptr<GUICustomRichTextView> view_;
};

// The font and colour a text or timer tooltip reads from its data: an empty
// font is "static/data/font/normal.fnt", an empty colour the named "title".
std::string altFontOf(const GUIBaseAlt& alt);
cocos2d::ccColor3B altColorOf(const GUIBaseAlt& alt);
