#pragma once

#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include "core/Model.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "engine/GLState.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "platform/MagicParticles.h"

#include <memory>
#include <string>

namespace particles_fixture {

inline std::shared_ptr<cocos2d::CCData> bundleData(const std::string& name)
{
    const std::string s = testsupport::readFile(testsupport::binaryDir() + "/" + name);
    return cocos2d::CCData::copyOf(s.data(), s.size());
}

// The bundle's effects loaded through the preload step on a real GL context
// with the launch's render-state filter, drawn in points with the origin
// bottom left.
class ParticlesGL : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        platform::magicReset();
        device = std::make_unique<MP_Device_WRAP>(kWidth, kHeight);
        device->create();
        MP_Manager::instance().initialize();
        bool filter[17] = {};
        filter[0] = filter[2] = filter[3] = filter[4] = true;
        Magic_SetRenderStateFilter(filter, true);
        GuiParticlesPreloader step;
        step.onFileLoaded("static/data/particles/tvn_fx.png",
                          LoadItemInterface::Content(bundleData("static/data/particles/tvn_fx.png")), boost::none);
        step.onFileLoaded("static/data/particles/tvn_fx.ptc",
                          LoadItemInterface::Content(bundleData("static/data/particles/tvn_fx.ptc")), boost::none);
        step.finishLoad();
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, kWidth, 0, kHeight, -1, 1));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::loadIdentity();
        clear();
    }
    void TearDown() override
    {
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        device.reset();
        platform::magicReset();
        GLContextFixture::TearDown();
    }

    std::unique_ptr<MP_Device_WRAP> device;
};

} // namespace particles_fixture
