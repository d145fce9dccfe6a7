#include "support/BundleParticles.h"

#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "platform/MagicParticles.h"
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

std::unique_ptr<MP_Device_WRAP> startParticleKit(int width, int height)
{
    MP_Manager::instance().destroyAll();
    platform::magicReset();
    auto device = std::make_unique<MP_Device_WRAP>(width, height);
    device->create();
    MP_Manager::instance().initialize();
    bool filter[17] = {};
    filter[0] = filter[2] = filter[3] = filter[4] = true;
    Magic_SetRenderStateFilter(filter, true);
    return device;
}

void stopParticleKit(std::unique_ptr<MP_Device_WRAP>& device)
{
    MP_Manager::instance().destroyAll();
    device.reset();
    platform::magicReset();
}

void loadBundleParticles()
{
    GuiParticlesPreloader step;
    for (const char* file : {"static/data/particles/tvn_fx.png", "static/data/particles/tvn_fx.ptc"})
        step.onFileLoaded(file, LoadItemInterface::Content(bundleParticlesFile(file)), boost::none);
    step.finishLoad();
}

} // namespace testsupport
