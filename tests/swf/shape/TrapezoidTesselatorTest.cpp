#include "swf/shape/strip_joiner.h"
#include "swf/shape/tesselating_shape.h"
#include "swf/shape/trapezoid_accepter.h"
#include "swf/shape/trapezoid_tesselator.h"

#include <gtest/gtest.h>

#include <vector>

using gameswf::tesselate::point;
using gameswf::tesselate::trapezoid_span;
using gameswf::tesselate::trapezoid_tesselator;

namespace {

struct RecordedTrapezoid {
    int style;
    trapezoid_span span;
};

struct RecordedStrip {
    int style;
    std::vector<point> points;
};

class RecordingAccepter : public gameswf::tesselate::trapezoid_accepter {
public:
    void take_trapezoid(int style, const trapezoid_span& span) override { traps.push_back({style, span}); }
    void take_line_strip(int style, const point* points, int count) override
    {
        strips.push_back({style, std::vector<point>(points, points + count)});
    }
    std::vector<RecordedTrapezoid> traps;
    std::vector<RecordedStrip> strips;
};

} // namespace

TEST(TrapezoidTesselator, FilledSquareIsOneTrapezoidEitherWayRound)
{
    const point corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (bool clockwise : {true, false}) {
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, 1.0f);
        tess.start_trapezoid_path(clockwise ? 0 : 1, clockwise ? 1 : 0, 0, 0, 0);
        for (int i = 1; i <= 4; ++i) {
            const point& p = corners[clockwise ? i % 4 : (4 - i) % 4];
            tess.add_trapezoid_line(p.x, p.y);
        }
        tess.end_trapezoid_path();
        tess.finish_trapezoid_shape();
        ASSERT_EQ(accepter.traps.size(), 1u) << clockwise;
        const RecordedTrapezoid& t = accepter.traps[0];
        EXPECT_EQ(t.style, 0);
        EXPECT_FLOAT_EQ(t.span.y0, 0);
        EXPECT_FLOAT_EQ(t.span.y1, 100);
        EXPECT_FLOAT_EQ(t.span.lx0, 0);
        EXPECT_FLOAT_EQ(t.span.lx1, 0);
        EXPECT_FLOAT_EQ(t.span.rx0, 100);
        EXPECT_FLOAT_EQ(t.span.rx1, 100);
        EXPECT_TRUE(accepter.strips.empty());
    }
}
