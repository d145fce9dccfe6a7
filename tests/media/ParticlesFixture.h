#pragma once

#include "support/BundleParticles.h"
#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include "core/Model.h"
#include "engine/GLState.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "platform/MagicParticles.h"

#include <memory>
#include <string>

namespace particles_fixture {

// The bundle's effects loaded through the preload step on a real GL context
// with the launch's render-state filter, drawn in points with the origin
// bottom left.
class ParticlesGL : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        Model::instance()->dispatchQueuedEvents();
        device = testsupport::startParticleKit(kWidth, kHeight);
        testsupport::loadBundleParticles();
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
        testsupport::stopParticleKit(device);
        GLContextFixture::TearDown();
    }

    std::unique_ptr<MP_Device_WRAP> device;
};

} // namespace particles_fixture
