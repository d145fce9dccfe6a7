#pragma once

#include "support/BundleTestScreen.h"
#include "support/GuiTestScreen.h"

namespace testsupport {

// The game's GUI test screen in the Russian client with the generated GUI
// atlas.
class GuiBundleTestScreen : public BundleTestScreen<GuiTestScreen> {};

} // namespace testsupport
