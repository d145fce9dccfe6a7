#include "features/chat/GUIChatUserBox.h"

std::shared_ptr<GUIChatUserBox> GUIChatUserBox::create(const std::string& nick, int32_t width, int32_t height)
{
    auto box = std::make_shared<GUIChatUserBox>(nick, width, height);
    box->init_construct();
    return box;
}

GUIChatUserBox::GUIChatUserBox(const std::string& nick, int32_t width, int32_t height)
    : GUIFrame(width, height), nick_(nick)
{
}

GUIChatUserBox::~GUIChatUserBox() = default;
