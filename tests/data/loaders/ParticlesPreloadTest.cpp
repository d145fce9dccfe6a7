#include "support/DataLoadPipeline.h"
#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_PIXEL_SHADER_WRAP.h"
#include "media/MP_TECHNIQUE_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "platform/MagicParticles.h"
#include "resources/TextureUtils.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace particles_preload_test {

using testsupport::TempDir;

const char* const kPtc = "static/data/particles/tvn_fx.ptc";
const char* const kPng = "static/data/particles/tvn_fx.png";

std::string generated(const char* name)
{
    return testsupport::readFile(testsupport::binaryDir() + "/" + name);
}

std::shared_ptr<cocos2d::CCData> data(const std::string& s) { return cocos2d::CCData::copyOf(s.data(), s.size()); }

// The generated effects file without its prepared atlas: the kit builds
// atlases from the file's pictures.
std::string withoutPreparedAtlas()
{
    const std::string file = generated(kPtc);
    core::Amf doc;
    const int32_t body = int32_t(file.size() - 8);
    EXPECT_EQ(doc.decode(reinterpret_cast<const uint8_t*>(file.data()) + 8, body), body);
    doc.erase("atlases");
    const auto bytes = doc.encodeToBytes();
    return file.substr(0, 8) + std::string(bytes.begin(), bytes.end());
}

struct Failures : EventListener {
    std::vector<std::string> urls;
    Failures() { Model::instance()->addListener(Evt::LoadFailed, this); }
    ~Failures() override { Model::instance()->removeListener(Evt::LoadFailed, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        urls.push_back(getAnyValue<std::string>(p, "url", ""));
    }
};

// A fresh kit, manager and device for every test, as the launch sets them up.
class ParticlesPreload : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        static TempDir writable;
        ::setenv("XDG_CACHE_HOME", writable.path().c_str(), 1);
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        platform::magicReset();
        device = std::make_unique<MP_Device_WRAP>(kWidth, kHeight);
        device->create();
        MP_Manager::instance().initialize();
        MP_Manager::instance().atlasScaleStep = 0.1f;
    }
    void TearDown() override
    {
        MP_Manager::instance().destroyAll();
        device.reset();
        platform::magicReset();
        cocos2d::setResourceRoot(testsupport::binaryDir());
        GLContextFixture::TearDown();
    }
    // The templates' states, each 0 when every emitter is stopped.
    static bool everyEmitterStopped()
    {
        for (const auto& e : MP_Manager::instance().emitters)
            if (!e.second || e.second->getState() != 0)
                return false;
        return true;
    }

    std::unique_ptr<MP_Device_WRAP> device;
};

} // namespace particles_preload_test

using namespace particles_preload_test;

TEST_F(ParticlesPreload, BundleEffectsLoadWithTheirPreparedAtlasAndMaterials)
{
    Failures failures;
    auto step = std::make_shared<GuiParticlesPreloader>();
    EXPECT_EQ(step->getTitle(), "Отступает Изначальный Хаос");
    LoadController controller;
    controller.load({step});
    ASSERT_TRUE(testsupport::pumpUntilFinished(controller));
    EXPECT_TRUE(failures.urls.empty());
    EXPECT_EQ(step->done(), 2u);
    EXPECT_EQ(step->keptFiles(), 0u);
    EXPECT_EQ(step->keptTextures(), 0u);

    MP_Manager& manager = MP_Manager::instance();
    EXPECT_GE(manager.emitters.size(), 30u);
    EXPECT_TRUE(everyEmitterStopped());
    for (const auto& e : manager.emitters) {
        EXPECT_TRUE(e.second->atlasBuilt);
        EXPECT_EQ(e.second->fileName, "tvn_fx.ptc");
    }
    EXPECT_FALSE(manager.atlasesNeeded);
    // The prepared atlas shares the picture the step put in the texture cache.
    ASSERT_EQ(manager.atlases.size(), 1u);
    const auto& atlas = manager.atlases.begin()->second;
    EXPECT_EQ(atlas->getPath(), kPng);
    ASSERT_TRUE(atlas->texture);
    EXPECT_EQ(atlas->texture, findCachedTexture(kPng));
    EXPECT_EQ(atlas->width, 256);

    // Files closed; two materials differing only in a value the shaders do
    // not read share one program, which links.
    EXPECT_TRUE(manager.openFiles.empty());
    EXPECT_EQ(platform::magicCounts().files, 0);
    EXPECT_EQ(platform::magicCounts().streams, 0);
    ASSERT_EQ(device->materialCount(), 6u);
    EXPECT_EQ(device->material(0).techniqueIndex, device->material(1).techniqueIndex);
    // The other four materials differ in their stages: one program each, and
    // every program links.
    ASSERT_EQ(device->techniques.size(), 5u);
    for (size_t i = 0; i < device->techniques.size(); ++i) {
        GLint linked = 0;
        glGetProgramiv(device->techniques[i].program, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << i;
    }
    EXPECT_GE(device->techniques[0].mvpLocation, 0);
    const std::string& fragment = device->pixelShaders[0].source;
    EXPECT_NE(fragment.find("arg1 = colorTex;\r\narg2 = colorVarying;\r\ncolor = arg1 * arg2;\r\n"),
              std::string::npos);
}

TEST_F(ParticlesPreload, AtlasesAreBuiltAndTheirPicturesUploaded)
{
    GuiParticlesPreloader step;
    step.initLoad();
    // The picture arriving first changes nothing.
    step.onFileLoaded(kPng, LoadItemInterface::Content(data(generated(kPng))), boost::none);
    step.onFileLoaded(kPtc, LoadItemInterface::Content(data(withoutPreparedAtlas())), boost::none);
    EXPECT_EQ(step.keptFiles(), 1u);
    EXPECT_EQ(step.keptTextures(), 1u);
    step.finishLoad();

    MP_Manager& manager = MP_Manager::instance();
    EXPECT_FALSE(manager.atlasesNeeded);
    EXPECT_TRUE(everyEmitterStopped());
    ASSERT_EQ(manager.atlases.size(), 1u) << "every picture fits one 1024 x 1024 atlas";
    const auto& atlas = manager.atlases.begin()->second;
    EXPECT_TRUE(atlas->file.empty());
    ASSERT_TRUE(atlas->texture);
    EXPECT_EQ(atlas->texture->getContentSize().width, 1024.0f);
    for (const auto& e : manager.emitters)
        EXPECT_TRUE(e.second->atlasBuilt);

    // The pictures were uploaded: part of the atlas is covered.
    std::vector<uint8_t> pixels(size_t(atlas->texture->getPixelsWide()) * atlas->texture->getPixelsHigh() * 4);
    glBindTexture(GL_TEXTURE_2D, atlas->texture->getName());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    cocos2d::bindTexture2D(0);
    size_t covered = 0;
    for (size_t i = 3; i < pixels.size(); i += 4)
        covered += pixels[i] != 0;
    EXPECT_GT(covered, 2000u);
    EXPECT_LT(covered, 300000u);

    // Cleaning a rectangle clears it.
    MAGIC_CHANGE_ATLAS clean;
    clean.type = MAGIC_CHANGE_ATLAS_CLEAN;
    clean.width = 1024;
    clean.height = 1024;
    atlas->cleanRectangle(clean);
    glBindTexture(GL_TEXTURE_2D, atlas->texture->getName());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    cocos2d::bindTexture2D(0);
    covered = 0;
    for (size_t i = 3; i < pixels.size(); i += 4)
        covered += pixels[i] != 0;
    EXPECT_EQ(covered, 0u);
}

TEST_F(ParticlesPreload, UnreadableOrRefusedFilesAreReportedOnceAndTheStepEnds)
{
    TempDir bundle;
    std::filesystem::create_directories(bundle.file("static/data/particles"));
    cocos2d::setResourceRoot(bundle.path());
    {
        // Neither file exists: one report, and the step still ends.
        Failures failures;
        auto step = std::make_shared<GuiParticlesPreloader>();
        LoadController controller;
        controller.load({step});
        ASSERT_TRUE(testsupport::pumpUntilFinished(controller));
        ASSERT_EQ(failures.urls.size(), 1u);
        EXPECT_EQ(failures.urls[0], kPtc);
        EXPECT_TRUE(MP_Manager::instance().emitters.empty());
    }
    {
        // An effects file the kit refuses, beside one it reads: the other is
        // still loaded and the refusal reported once.
        Failures failures;
        GuiParticlesPreloader step;
        step.onFileLoaded("static/data/particles/bad.ptc", LoadItemInterface::Content(data("TVNPTC not amf")),
                          boost::none);
        step.onFileLoaded("static/data/particles/worse.ptc", LoadItemInterface::Content(data("x")), boost::none);
        step.onFileLoaded("a/b.ptc.png", LoadItemInterface::Content(data(generated(kPtc))), boost::none);
        EXPECT_EQ(step.keptFiles(), 3u) << "\".ptc\" anywhere makes an effects file";
        step.finishLoad();
        Model::instance()->dispatchQueuedEvents();
        ASSERT_EQ(failures.urls.size(), 1u);
        EXPECT_EQ(failures.urls[0], "static/data/particles/bad.ptc");
        EXPECT_GE(MP_Manager::instance().emitters.size(), 30u);
        EXPECT_EQ(platform::magicCounts().streams, 0);
    }
    {
        // Values that are not bytes, null bytes, an empty or broken picture:
        // counted, nothing kept.
        Failures failures;
        GuiParticlesPreloader step;
        step.initLoad();
        step.onFileLoaded(kPtc, LoadItemInterface::Content(boost::any(5)), boost::none);
        step.onFileLoaded(kPng, LoadItemInterface::Content(std::shared_ptr<cocos2d::CCData>()), boost::none);
        step.onFileLoaded("x.png", LoadItemInterface::Content(data("")), boost::none);
        step.onFileLoaded("y.png", LoadItemInterface::Content(data("not a picture")), boost::none);
        step.onFileLoaded("z.txt", LoadItemInterface::Content(data("other")), boost::none);
        step.onFileLoaded("w.ptc", LoadItemInterface::Content(boost::blank()), boost::none);
        EXPECT_EQ(step.done(), 6u);
        EXPECT_TRUE(step.pending().empty());
        EXPECT_EQ(step.keptFiles(), 0u);
        EXPECT_EQ(step.keptTextures(), 0u);
        step.finishLoad();
        Model::instance()->dispatchQueuedEvents();
        EXPECT_TRUE(failures.urls.empty());
    }
}
