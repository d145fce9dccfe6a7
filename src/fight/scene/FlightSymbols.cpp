#include "fight/scene/FlightSymbols.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "data/DmgType.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace flight_symbols_detail {

const std::string numbersFolder = "static/data/gui/fight/nums/";

std::function<uint32_t()>& randomSource()
{
    static std::function<uint32_t()> source;
    return source;
}

// A number in [0, 1): a random integer from 0 to 2^31 - 1 over 2^31.
float nextRandom()
{
    uint32_t value = 0;
    if (randomSource()) {
        value = randomSource()();
    } else {
        static std::mt19937 generator{std::random_device{}()};
        value = generator();
    }
    return float(double(value & 0x7fffffffu) / 2147483648.0);
}

} // namespace flight_symbols_detail

const std::vector<float>& FlightSymbols::riseCurve()
{
    static const std::vector<float> curve = {
        0,     8.7f,  15.45f, 20.3f,  23.2f,  24.15f, 24.15f, 24.3f,  24.4f,  24.65f, 25.05f, 25.35f, 25.85f, 26.4f,
        27,    27.7f, 28.4f,  29.2f,  30.15f, 31.05f, 32.1f,  33.2f,  34.35f, 35.55f, 36.9f,  38.25f, 39.7f,  41.25f,
        42.8f, 44.55f, 46.25f, 48.05f, 49.9f, 51.9f,  53.85f, 55.95f, 58.15f, 60.4f,  62.7f,  65.05f, 67.5f,  70};
    return curve;
}

const std::vector<float>& FlightSymbols::opacityCurve()
{
    static const std::vector<float> curve = {
        0,     0.35f, 0.63f, 0.83f, 0.95f, 1,     1,     1,     0.98f, 0.98f, 0.97f, 0.96f, 0.95f, 0.94f,
        0.93f, 0.91f, 0.9f,  0.89f, 0.87f, 0.85f, 0.83f, 0.8f,  0.78f, 0.75f, 0.72f, 0.69f, 0.66f, 0.63f,
        0.59f, 0.55f, 0.52f, 0.48f, 0.44f, 0.39f, 0.35f, 0.3f,  0.26f, 0.21f, 0.16f, 0.11f, 0.05f, 0};
    return curve;
}

std::map<int32_t, int32_t>& FlightSymbols::perTarget()
{
    static std::map<int32_t, int32_t> counts;
    return counts;
}

void FlightSymbols::setRandomSource(std::function<uint32_t()> source)
{
    flight_symbols_detail::randomSource() = std::move(source);
}

std::shared_ptr<FlightSymbols> FlightSymbols::create(const core::Amf& data, int32_t direction, float baseY)
{
    auto symbols = std::make_shared<FlightSymbols>(direction, baseY);
    symbols->build(data);
    return symbols;
}

FlightSymbols::FlightSymbols(int32_t dir, float base) : heights(riseCurve()), alphas(opacityCurve())
{
    direction = dir;
    baseY = base;
    setTouchTransparent(true);
    setLayout(FrameLayout::Horizontal, 0);
    setAutoWidth(true);
    setAutoHeight(true);
}

FlightSymbols::~FlightSymbols() { leaveTarget(); }

void FlightSymbols::leaveTarget()
{
    if (!counted)
        return;
    counted = false;
    auto& counts = perTarget();
    const auto it = counts.find(targetId);
    if (it == counts.end())
        return;
    if (--it->second <= 0)
        counts.erase(it);
}

void FlightSymbols::addImage(const std::string& path)
{
    images.push_back(path);
    auto sprite = GUISprite::create(path);
    if (!sprite)
        return;
    sprite->setScale(1.0f);
    if (direction == -1) {
        sprite->setFlipX(true);
        row->addWidget(sprite, -1);
    } else {
        row->addWidget(sprite, 0);
    }
}

std::vector<std::string> FlightSymbols::rowImages() const
{
    std::vector<std::string> shown = images;
    if (direction == -1)
        std::reverse(shown.begin(), shown.end());
    return shown;
}

void FlightSymbols::build(const core::Amf& data)
{
    using flight_symbols_detail::nextRandom;
    using flight_symbols_detail::numbersFolder;
    const float r1 = nextRandom();
    const float r2 = nextRandom();
    const float r3 = nextRandom();
    scale = r1 * 0.8f + 0.7f;
    drift = 0.25f;
    targetX = -std::floor(r2 * 120.0f - 10.0f);
    healTargetX = std::floor(r3 * 70.0f + 10.0f);

    auto has = [&data](const char* key) { return data.find(key) != nullptr; };
    auto intOf = [&data](const char* key) {
        const core::Amf* v = data.find(key);
        return v ? v->toInt() : 0;
    };
    std::string colour;
    std::string sign;
    std::string prefix;
    std::string digits;
    const core::Amf* hpValue = data.find("hp");
    const int64_t hp = hpValue ? int64_t(hpValue->toInt()) : 0;
    if (hp != 0) {
        const core::Amf* evt = data.find("evt");
        colour = evt && evt->isString() && evt->str() == "damage" ? "w" : "g";
        const bool heal = hp >= 1;
        sign = heal ? "plus" : "minus";
        if (heal)
            targetX = healTargetX;
        else if (!has("inCast") && !has("inDmg"))
            prefix = "s_";
        digits = std::to_string(hp < 0 ? -hp : hp);
    }
    if (has("armor"))
        colour = "y";
    if (has("crit"))
        colour = "r";
    if (has("crit") && has("armor"))
        colour = "c";
    std::string iconName;
    if (has("mountHp")) {
        prefix = "s_";
        targetX = healTargetX;
        scale *= 2.0f;
    } else {
        if (has("dodge"))
            iconName = "dodge.png";
        if (has("reflect"))
            iconName = "reflection.png";
        if (has("block"))
            iconName = intOf("dmgType") > 1 ? "absorption.png" : "block.png";
        if (has("mastery"))
            iconName = "mastery.png";
        if (has("stun"))
            iconName = "disorientation.png";
    }

    row = GUIFrame::create();
    row->setLayout(FrameLayout::Horizontal, 0);
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    row->setTouchTransparent(true);

    if (!iconName.empty()) {
        targetX = 0.0f;
        scale = 1.0f;
        if (has("dragonExp"))
            addImage("static/data/gui/fight/dragon.png");
        addImage(getLocalePath("gui/" + iconName));
        if (has("dmgType") && has("mastery")) {
            addImage(numbersFolder + "s_wplus.png");
            addImage(numbersFolder + "s_w1.png");
            const auto& types = World::instance().getDmgTypes();
            const auto type = types.find(intOf("dmgType"));
            if (type != types.end() && !type->second.bigIcon().empty()) {
                icon = GUILazySprite::create(type->second.bigIcon(), 0.0f);
                if (icon) {
                    if (direction == -1)
                        icon->setFlipX(true);
                    addWidget(icon, 0);
                }
            }
        }
    }
    if (!digits.empty()) {
        if (has("mountHp"))
            addImage("static/data/gui/fight/mount_damage.png");
        else if (has("resist"))
            addImage("static/data/gui/fight/shield.png");
        if (!sign.empty())
            addImage(numbersFolder + prefix + colour + sign + ".png");
        for (const char c : digits)
            addImage(numbersFolder + prefix + colour + std::string(1, c) + ".png");
    }
    addWidget(row, 0);
    updateLayout();
    applyStep();

    targetId = intOf("targetId");
    auto& counts = perTarget();
    const int32_t n = ++counts[targetId];
    counted = true;
    if (n > 5) {
        targetX = float(std::min(4 * n - 4, 30) * direction);
        scale *= std::min(0.4f * float(n), 2.5f);
    }
}

void FlightSymbols::applyStep()
{
    if (step < 0 || size_t(step) >= heights.size() || size_t(step) >= alphas.size())
        return;
    const float a = std::min(alphas[size_t(step)] * scale, 1.0f);
    float x = float(getX());
    if (std::fabs(x - targetX) > 1.0f)
        x = x - (x - targetX) * drift;
    const uint8_t alpha = uint8_t(int32_t(a * 255.0f) & 0xff);
    if (row) {
        for (const auto& child : row->getChildren())
            if (auto sprite = std::dynamic_pointer_cast<GUISprite>(child))
                sprite->setOpacity(alpha);
    }
    if (icon)
        icon->setOpacity(alpha);
    GUIWidget::setPosition(int32_t(x), int32_t(heights[size_t(step)] * scale + baseY), getAlign());
}

void FlightSymbols::update(float dt)
{
    if (!finished) {
        stepTimer -= dt;
        if (stepTimer <= 0.0f) {
            stepTimer = 0.03846154f;
            ++step;
            if (size_t(step) < heights.size()) {
                applyStep();
            } else {
                finished = true;
                leaveTarget();
            }
        }
    }
    GUIFrame::update(dt);
}
