#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {
class Amf;
}
class GUILazySprite;

// The number that rises over a fighter when a hit, heal or status lands: a
// row of digit images with a sign, a colour telling the kind of hit, and an
// optional icon. It rises along a fixed curve, drifts sideways and fades in
// and out over 42 steps of 1/26 s, then marks itself finished; its owner
// removes it. Numbers piling up on one fighter spread out and grow.
class FlightSymbols : public GUIFrame {
public:
    static constexpr int32_t Steps = 42;
    static const std::vector<float>& riseCurve();
    static const std::vector<float>& opacityCurve();

    // Live symbols per fighter id, shared by every instance.
    static std::map<int32_t, int32_t>& perTarget();
    // The random source: an integer from 0 to 2^31 - 1 per call. An empty
    // function restores the default generator.
    static void setRandomSource(std::function<uint32_t()> source);

    static std::shared_ptr<FlightSymbols> create(const core::Amf& data, int32_t direction, float baseY);

    FlightSymbols(int32_t direction, float baseY);
    ~FlightSymbols() override;

    void update(float dt) override;

    bool isFinished() const { return finished; }
    // The image paths in the row's order: the order of adding, reversed
    // for a mirrored fighter (whose place turns the row round on screen).
    std::vector<std::string> rowImages() const;

    std::vector<float> heights;
    std::vector<float> alphas;
    GUIFramePtr row;
    std::shared_ptr<GUILazySprite> icon;
    int32_t step = 0;
    float scale = 1.0f;
    float drift = 0.25f;
    float targetX = 0.0f;
    float healTargetX = 0.0f;
    float baseY = 0.0f;
    float stepTimer = 0.0f;
    bool finished = false;
    int32_t targetId = 0;
    int32_t direction = 1;
    // Every image added, in the order of adding.
    std::vector<std::string> images;

private:
    void build(const core::Amf& data);
    void addImage(const std::string& path);
    void applyStep();
    void leaveTarget();
    bool counted = false;
};
