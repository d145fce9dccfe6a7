#include "support/BundleParticles.h"

#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "support/TestSupport.h"

#include <string>

namespace testsupport {

namespace {

std::shared_ptr<cocos2d::CCData> bundleParticlesFile(const std::string& name)
{
    const std::string s = readFile(binaryDir() + "/" + name);
    return cocos2d::CCData::copyOf(s.data(), s.size());
}

} // namespace

void loadBundleParticles()
{
    GuiParticlesPreloader step;
    for (const char* file : {"static/data/particles/tvn_fx.png", "static/data/particles/tvn_fx.ptc"})
        step.onFileLoaded(file, LoadItemInterface::Content(bundleParticlesFile(file)), boost::none);
    step.finishLoad();
}

} // namespace testsupport
