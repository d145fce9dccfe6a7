#include "screens/login/Frame.h"

#include "core/Model.h"

namespace Modules {
namespace Login {

namespace {
bool g_loginTestShardList = false;
const Evt kLoginFrameEvents[] = {static_cast<Evt>(277), static_cast<Evt>(278), static_cast<Evt>(279),
                                 static_cast<Evt>(17), static_cast<Evt>(280)};
} // namespace

std::shared_ptr<Frame> Frame::create(bool guestRegistration)
{
    auto frame = std::make_shared<Frame>(guestRegistration);
    for (Evt code : kLoginFrameEvents)
        Model::instance()->addListener(code, frame.get());
    frame->init_construct();
    return frame;
}

Frame::Frame(bool guestRegistration) : guestRegistration_(guestRegistration) {}

Frame::~Frame()
{
    for (Evt code : kLoginFrameEvents)
        Model::instance()->removeListener(code, this);
}

void Frame::setupWidgets() {}

bool Frame::testShardList()
{
    return g_loginTestShardList;
}

void Frame::setTestShardList(bool enabled)
{
    g_loginTestShardList = enabled;
}

} // namespace Login
} // namespace Modules
