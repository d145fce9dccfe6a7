#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTextureCache.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiRecorder.h"
#include "gui/core/Tileset.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

using guitest::makeWidget;
using testsupport::Rgba;

namespace tilesettest {

const std::string kPrefix = "static/data/gui/tilesets/test/";

struct QuadBox {
    float x0, y0, x1, y1;
};

class TilesetTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        loadTilesetAtlas();
    }
    static std::vector<QuadBox> boxes(const Tileset& t)
    {
        std::vector<QuadBox> out;
        auto atlas = t.getTextureAtlas();
        for (uint32_t i = 0; i < atlas->getTotalQuads(); ++i) {
            const auto& q = atlas->getQuads()[i];
            out.push_back({q.bl.x, q.bl.y, q.tr.x, q.tr.y});
        }
        return out;
    }
    // Quads whose box lies in the band y0..y1 (bottom to top), sorted by x.
    static std::vector<QuadBox> row(const std::vector<QuadBox>& all, float y0, float y1)
    {
        std::vector<QuadBox> out;
        for (auto& b : all)
            if (b.y0 >= y0 && b.y1 <= y1)
                out.push_back(b);
        std::sort(out.begin(), out.end(), [](const QuadBox& a, const QuadBox& b) { return a.x0 < b.x0; });
        return out;
    }
};

} // namespace tilesettest

using namespace tilesettest;

TEST_F(TilesetTest, EdgesStretchUpToEightPixelsAndTileBeyond)
{
    struct Case {
        const char* set;
        std::vector<float> bottomEdgeRights; // right edges of the bottom run's quads
    };
    // Content 100 x 40: the bottom edge runs from 10 to 90.
    const Case cases[] = {
        {"e4_", {90.0f}},                                  // one quad stretched to 80
        {"e20_", {30.0f, 50.0f, 70.0f, 90.0f}},            // four full tiles
        {"e30_", {40.0f, 70.0f, 90.0f}},                   // two full and one cut to 20
    };
    for (const auto& c : cases) {
        auto t = createNineSliceTileset(0, kPrefix + c.set, 8);
        ASSERT_NE(t, nullptr);
        t->setContentSize(cocos2d::CCSize(100, 40));
        const auto bottom = row(boxes(*t), 0.0f, 10.0f);
        // Corners at 0 and 90, the run between.
        std::vector<float> rights;
        for (auto& b : bottom)
            if (b.x0 >= 10.0f && b.x1 <= 90.0f)
                rights.push_back(b.x1);
        EXPECT_EQ(rights, c.bottomEdgeRights) << c.set;
        EXPECT_EQ(t->getLeftWidth(), 10) << c.set;
        EXPECT_EQ(t->getBottomHeight(), 10) << c.set;
    }
}

TEST_F(TilesetTest, CentreRowsTileFromTheBottomAndTheLastRowIsSquashed)
{
    auto t = createNineSliceTileset(0, kPrefix + "e20_", 8);
    ASSERT_NE(t, nullptr);
    t->setContentSize(cocos2d::CCSize(60, 60)); // centre 40 x 40
    const auto all = boxes(*t);
    // The centre comes first in the quad list, drawn under the borders.
    ASSERT_GE(all.size(), 9u);
    std::vector<QuadBox> centre(all.begin(), all.begin() + 9);
    for (auto& b : centre) {
        EXPECT_GE(b.x0, 10.0f);
        EXPECT_LE(b.x1, 50.0f);
    }
    const auto first = row(centre, 10.0f, 26.0f);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2].x1 - first[2].x0, 8.0f); // cut to 8 wide
    const auto last = row(centre, 42.0f, 50.0f);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].y1 - last[0].y0, 8.0f); // squashed to 8 high
    EXPECT_EQ(t->getMinWidth(), 36);
    EXPECT_EQ(t->getMinHeight(), 36);
}

TEST_F(TilesetTest, SmallContentKeepsCornersOnlyAndASinglePieceFillsEverything)
{
    auto t = createNineSliceTileset(0, kPrefix + "e20_", 8);
    ASSERT_NE(t, nullptr);
    t->setContentSize(cocos2d::CCSize(15, 15));
    EXPECT_EQ(boxes(*t).size(), 4u);

    auto single = createSingleTileset(kPrefix + "e20_C.png");
    ASSERT_NE(single, nullptr);
    single->setContentSize(cocos2d::CCSize(40, 20));
    EXPECT_EQ(single->getLeftWidth(), 0);
    const auto all = boxes(*single);
    float covered = 0;
    for (auto& b : all)
        covered += (b.x1 - b.x0) * (b.y1 - b.y0);
    EXPECT_EQ(covered, 800.0f);

    // Setting the same size lays the quads out again.
    single->getTextureAtlas()->removeAllQuads();
    single->setContentSize(cocos2d::CCSize(40, 20));
    EXPECT_EQ(boxes(*single).size(), all.size());
}

TEST_F(TilesetTest, PiecesOfAnotherTextureAndUnknownNamesAreLeftOut)
{
    auto t = createNineSliceTileset(0, kPrefix + "e4_", 8);
    ASSERT_NE(t, nullptr);
    t->setContentSize(cocos2d::CCSize(60, 60));
    const size_t nine = boxes(*t).size();
    t->setPiece(5, kPrefix + "foreign.png", true);
    EXPECT_EQ(boxes(*t).size(), nine - 1);
    auto unknown = createNineSliceTileset(0, kPrefix + "missing_", 8);
    ASSERT_NE(unknown, nullptr);
    unknown->setContentSize(cocos2d::CCSize(60, 60));
    EXPECT_EQ(boxes(*unknown).size(), 0u);
    EXPECT_EQ(unknown->getMinWidth(), 0);
}

TEST_F(TilesetTest, FactoriesGiveNothingWhileTheGuiAtlasIsNotCached)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    auto texture = cache->textureForKey(Tileset::guiAtlasKey());
    ASSERT_NE(texture, nullptr);
    cache->removeTexture(texture);
    EXPECT_EQ(createNineSliceTileset(0, kPrefix + "e4_", 8), nullptr);
    EXPECT_EQ(createEmptyTileset(), nullptr);
    auto bare = Tileset::create(1, 8);
    ASSERT_NE(bare, nullptr);
    bare->setContentSize(cocos2d::CCSize(10, 10)); // no atlas: nothing happens
    auto w = GUIWidget::create();
    EXPECT_EQ(w->attachNode(nullptr), nullptr);
    cache->setTextureForKey(Tileset::guiAtlasKey(), texture);
}

TEST_F(TilesetTest, NineSliceDrawsItsPiecesWithColourOpacityAndClipping)
{
    auto w = makeWidget(10, 10, 100, 40);
    auto t = w->attachNode(createNineSliceTileset(0, kPrefix + "e20_", 8));
    ASSERT_NE(t, nullptr);
    gui->addWidget(w);
    draw();
    EXPECT_EQ(readPixel(12, 12), (Rgba{255, 0, 0, 255}));     // bottom-left corner
    EXPECT_EQ(readPixel(60, 12), (Rgba{0, 255, 0, 255}));     // bottom edge
    EXPECT_EQ(readPixel(60, 30), (Rgba{255, 0, 255, 255}));   // centre
    EXPECT_EQ(readPixel(107, 47), (Rgba{255, 255, 255, 255})); // top-right corner
    EXPECT_EQ(readPixel(12, 30), (Rgba{255, 255, 0, 255}));   // left edge

    t->setColor(cocos2d::ccColor3B{255, 0, 0});
    draw();
    EXPECT_EQ(readPixel(60, 30), (Rgba{255, 0, 0, 255}));
    t->setColor(cocos2d::ccColor3B{255, 255, 255});

    t->setClipRect(0, 0, 50, 40);
    t->setClipEnabled(true);
    draw();
    EXPECT_EQ(readPixel(30, 30), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(readPixel(80, 30), (Rgba{0, 0, 0, 255}));
    t->setClipRect(0, 0, 0, 40);
    draw();
    EXPECT_EQ(readPixel(30, 30), (Rgba{0, 0, 0, 255}));
}

TEST_F(TilesetTest, AttachedNodesFollowTheWidgetSize)
{
    auto w = makeWidget(0, 0, 30, 30);
    auto t = w->attachNode(createSingleTilesetWithKey(1, kPrefix + "e4_C.png"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), cocos2d::CCSize(30, 30));
    w->setSize(50, 20);
    EXPECT_EQ(t->getContentSize(), cocos2d::CCSize(50, 20));
    EXPECT_EQ(w->getAttachedNode(1), t);
    w->hideAttachedNode(1);
    EXPECT_FALSE(t->isVisible());
    w->detachNode(7); // absent key: nothing
    w->detachNode(1);
    EXPECT_EQ(w->getAttachedNode(1), nullptr);
}

// --- Pop animation --------------------------------------------------------------

// The snapshot is the size of the frame, not of the window, and shows the
// frame at its place while it scales about the frame's centre.
TEST_F(TilesetTest, PopAnimationSnapshotHoldsTheFrameAlone)
{
    auto f = GUIFrame::createWithSize(40, 30);
    f->setPosition(40, 30, WidgetAlign::Left | WidgetAlign::Bottom);
    f->attachNode(createSingleTileset(kPrefix + "e20_C.png"));
    gui->addWidget(f);
    f->setAnimateOpenClose(true);
    f->close();
    frames(30);
    f->open();
    ASSERT_NE(f->getSnapshot(), nullptr);
    ASSERT_NE(f->getSnapshot()->getSprite(), nullptr);
    EXPECT_EQ(f->getSnapshot()->getSprite()->getContentSize(), cocos2d::CCSize(40, 30));
    frames(3, 0.0625f); // progress 0.75: scale 1.05, opacity 191
    ASSERT_NE(f->getSnapshot(), nullptr);
    draw();
    const Rgba centre = readPixel(60, 45);
    EXPECT_GT(centre.r, 150) << centre;
    EXPECT_LT(centre.g, 40) << centre;
    EXPECT_GT(centre.b, 150) << centre;
    // Beyond the scaled frame: nothing drawn.
    for (const auto& p : {std::pair<int, int>{10, 10}, {100, 80}, {36, 45}, {84, 45}})
        EXPECT_EQ(readPixel(p.first, p.second).r, 0) << p.first << "," << p.second;
}

// The picture scales about the centre of the screen: a frame in a corner
// grows away from the screen's centre, not about its own centre.
TEST_F(TilesetTest, PopAnimationScalesAboutTheScreenCentre)
{
    auto f = GUIFrame::createWithSize(20, 20);
    f->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    f->attachNode(createSingleTileset(kPrefix + "e20_C.png"));
    gui->addWidget(f);
    f->setAnimateOpenClose(true);
    f->close();
    frames(30);
    f->open();
    frames(2, 0.0625f); // progress 0.5: scale 1.1
    ASSERT_NE(f->getSnapshot(), nullptr);
    ASSERT_FLOAT_EQ(f->getSnapshot()->getScale(), 1.1f);
    draw();
    // Screen centre (64, 48): the frame's centre (10, 10) goes to (4.6, 6.2)
    // and the picture spans x and y up to 15.6 and 17.2; about its own
    // centre it would reach 21 on both axes.
    EXPECT_GT(readPixel(3, 3).r, 40) << readPixel(3, 3);
    EXPECT_GT(readPixel(14, 15).r, 40) << readPixel(14, 15);
    for (const auto& p : {std::pair<int, int>{18, 8}, {8, 19}, {19, 19}})
        EXPECT_EQ(readPixel(p.first, p.second).r, 0) << p.first << "," << p.second;
}

TEST_F(TilesetTest, PopAnimationScalesAndFadesTheSnapshotAndHidesAClosedFrameAtTheEnd)
{
    auto f = GUIFrame::createWithSize(40, 30);
    f->attachNode(createSingleTileset(kPrefix + "e4_C.png"));
    gui->addWidget(f);
    f->setAnimateOpenClose(true);
    f->close();
    frames(30); // let the close run out
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->getSnapshot(), nullptr);

    f->open();
    ASSERT_NE(f->getSnapshot(), nullptr);
    EXPECT_FLOAT_EQ(f->getAnimTime(), 0.25f);
    EXPECT_EQ(f->getSnapshot()->getSprite()->getOpacity(), 0);
    frame(0.0625f); // progress 0.25
    EXPECT_FLOAT_EQ(f->getSnapshot()->getScale(), 1.0f);
    EXPECT_EQ(f->getSnapshot()->getSprite()->getOpacity(), 63);
    frame(0.0625f); // progress 0.5: the largest
    EXPECT_FLOAT_EQ(f->getSnapshot()->getScale(), 1.1f);
    frames(2, 0.0625f); // ends
    frame(0.0625f);
    EXPECT_EQ(f->getSnapshot(), nullptr);
    EXPECT_TRUE(f->isVisible());

    f->close();
    ASSERT_NE(f->getSnapshot(), nullptr);
    EXPECT_TRUE(f->isVisible()); // the picture is still drawn
    EXPECT_EQ(f->getSnapshot()->getSprite()->getOpacity(), 255);
    frame(0.125f);
    EXPECT_TRUE(f->isVisible());
    frames(3, 0.125f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->getSnapshot(), nullptr);
}
