#include "swf/shape/mesh_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "swf/render_handler.h"
#include "swf/shape/strip_joiner.h"
#include "swf/shape/tesselating_shape.h"
#include "swf/shape/trapezoid_accepter.h"
#include "swf/swf_file.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

namespace gameswf {

namespace {

// Collects what the fills pass delivers into the mesh set under construction.
// Styles outside the arrays the set is built for are dropped here, so drawing
// never indexes past them.
class collect_traps : public tesselate::trapezoid_accepter {
public:
    collect_traps(mesh_set* owner, int fill_count, int line_count)
        : owner_(owner), fillCount_(fill_count), lineCount_(line_count)
    {
    }

    void take_trapezoid(int style, const tesselate::trapezoid_span& span) override
    {
        if (style < 0 || (fillCount_ >= 0 && style >= fillCount_)) {
            return;
        }
        joiner_.add_trapezoid(style, span);
    }

    void take_line_strip(int style, const tesselate::point* points, int count) override
    {
        addPendingLayer();
        if (style < 0 || (lineCount_ >= 0 && style >= lineCount_) || count <= 0) {
            return;
        }
        auto strip = std::make_unique<outline_strip>();
        strip->style = style;
        strip->coords.resize(size_t(count) * 2);
        for (size_t i = 0; i < size_t(count); ++i) {
            strip->coords[i * 2] = tesselate::strip_joiner::to_sint16(points[i].x);
            strip->coords[i * 2 + 1] = tesselate::strip_joiner::to_sint16(points[i].y);
        }
        owner_->layers.back().outline_strips.push_back(std::move(strip));
    }

    void finish()
    {
        addPendingLayer();
        mesh_layer& layer = owner_->layers.back();
        for (const auto& entry : joiner_.strips()) {
            const size_t style = size_t(entry.first);
            if (layer.meshes.size() < style + 1) {
                layer.meshes.resize(style + 1);
            }
            if (!layer.meshes[style]) {
                layer.meshes[style] = std::make_unique<fill_mesh>();
            }
            layer.meshes[style]->triangle_strip = tesselate::strip_joiner::to_sint16(entry.second);
        }
        joiner_.clear();
    }

private:
    void addPendingLayer()
    {
        if (layerPending_) {
            owner_->layers.emplace_back();
            layerPending_ = false;
        }
    }

    mesh_set* owner_;
    int fillCount_;
    int lineCount_;
    bool layerPending_ = true;
    tesselate::strip_joiner joiner_;
};

void writeMeshInt(swf_file* out, int32_t v)
{
    const uint32_t u = uint32_t(v);
    const uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    out->write(b, 4);
}

void writeMeshValues(swf_file* out, const std::vector<int16_t>& values)
{
    writeMeshInt(out, int32_t(values.size()));
    std::vector<uint8_t> bytes(values.size() * 2);
    for (size_t i = 0; i < values.size(); ++i) {
        const uint16_t u = uint16_t(values[i]);
        bytes[i * 2] = uint8_t(u);
        bytes[i * 2 + 1] = uint8_t(u >> 8);
    }
    if (!bytes.empty()) {
        out->write(bytes.data(), int(bytes.size()));
    }
}

// Reads the cached stream with every count checked against the bytes left,
// so a damaged or hostile stream cannot make it allocate or read on.
class mesh_stream_reader {
public:
    explicit mesh_stream_reader(swf_file* in) : in_(in)
    {
        const int start = in->tell();
        in->seek_to_end();
        const int end = in->tell();
        in->seek(start);
        left_ = end > start ? int64_t(end) - start : 0;
    }

    bool readInt(int32_t* v)
    {
        uint8_t b[4];
        if (!readBytes(b, 4)) {
            return false;
        }
        *v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
        return true;
    }

    // A count of items each at least `min_size` bytes long.
    bool readCount(int32_t* count, int64_t min_size)
    {
        return readInt(count) && *count >= 0 && int64_t(*count) * min_size <= left_;
    }

    bool readValues(std::vector<int16_t>* values)
    {
        int32_t count = 0;
        if (!readCount(&count, 2)) {
            return false;
        }
        std::vector<uint8_t> bytes(size_t(count) * 2);
        if (count > 0 && !readBytes(bytes.data(), int(bytes.size()))) {
            return false;
        }
        values->resize(size_t(count));
        for (size_t i = 0; i < values->size(); ++i) {
            (*values)[i] = int16_t(uint16_t(bytes[i * 2] | bytes[i * 2 + 1] << 8));
        }
        return true;
    }

    bool readBytes(void* dst, int count)
    {
        if (count > left_ || in_->read(dst, count) != count) {
            return false;
        }
        left_ -= count;
        return true;
    }

private:
    swf_file* in_;
    int64_t left_ = 0;
};

bool readMeshLayer(mesh_stream_reader& r, mesh_layer* layer)
{
    int32_t mesh_count = 0;
    if (!r.readCount(&mesh_count, 1)) {
        return false;
    }
    layer->meshes.resize(size_t(mesh_count));
    for (auto& mesh : layer->meshes) {
        uint8_t present = 0;
        if (!r.readBytes(&present, 1)) {
            return false;
        }
        if (present != 0) {
            mesh = std::make_unique<fill_mesh>();
            if (!r.readValues(&mesh->triangle_strip) || !r.readValues(&mesh->triangle_list)) {
                return false;
            }
        }
    }
    int32_t strip_count = 0;
    if (!r.readCount(&strip_count, 8)) {
        return false;
    }
    layer->outline_strips.reserve(size_t(strip_count));
    for (int32_t i = 0; i < strip_count; ++i) {
        auto strip = std::make_unique<outline_strip>();
        int32_t style = 0;
        if (!r.readInt(&style) || !r.readValues(&strip->coords)) {
            return false;
        }
        strip->style = style;
        layer->outline_strips.push_back(std::move(strip));
    }
    return true;
}

}  // namespace

mesh_set::mesh_set(float t) : tolerance(t) {}

mesh_set::mesh_set(const tesselate::tesselating_shape* shape, float t, int fill_style_count, int line_style_count)
    : tolerance(t)
{
    collect_traps collector(this, fill_style_count, line_style_count);
    if (shape != nullptr) {
        shape->tesselate_to_trapezoids(&collector, t);
    }
    collector.finish();
}

mesh_set::~mesh_set() = default;

void mesh_set::draw(const matrix& m, const cxform& cx, const std::vector<fill_style>& fills,
                    const std::vector<line_style>& lines, int blend) const
{
    render_handler* rh = s_render_handler;
    if (rh != nullptr) {
        rh->set_matrix(m);
        rh->set_color_transform(cx);
    }
    for (const mesh_layer& layer : layers) {
        for (size_t j = 0; j < layer.meshes.size() && j < fills.size(); ++j) {
            const fill_mesh* mesh = layer.meshes[j].get();
            if (mesh == nullptr) {
                continue;
            }
            if (!mesh->triangle_strip.empty()) {
                fills[j].select_fill(0, blend);
                if (rh != nullptr) {
                    rh->draw_triangle_strip(mesh->triangle_strip.data(), int(mesh->triangle_strip.size() / 2));
                }
            }
            if (!mesh->triangle_list.empty()) {
                fills[j].select_fill(0, blend);
                if (rh != nullptr) {
                    rh->draw_triangles(mesh->triangle_list.data(), int(mesh->triangle_list.size() / 2));
                }
            }
        }
        for (const auto& strip : layer.outline_strips) {
            if (strip->style < 0 || size_t(strip->style) >= lines.size()) {
                continue;
            }
            lines[size_t(strip->style)].select_line();
            if (rh != nullptr) {
                rh->draw_polyline(strip->coords.data(), int(strip->coords.size() / 2));
            }
        }
    }
}

void mesh_set::write(swf_file* out) const
{
    uint32_t bits = 0;
    std::memcpy(&bits, &tolerance, 4);
    writeMeshInt(out, int32_t(bits));
    writeMeshInt(out, int32_t(layers.size()));
    for (const mesh_layer& layer : layers) {
        writeMeshInt(out, int32_t(layer.meshes.size()));
        for (const auto& mesh : layer.meshes) {
            const uint8_t present = mesh ? 1 : 0;
            out->write(&present, 1);
            if (mesh) {
                writeMeshValues(out, mesh->triangle_strip);
                writeMeshValues(out, mesh->triangle_list);
            }
        }
        writeMeshInt(out, int32_t(layer.outline_strips.size()));
        for (const auto& strip : layer.outline_strips) {
            writeMeshInt(out, strip->style);
            writeMeshValues(out, strip->coords);
        }
    }
}

float mesh_set::needed_tolerance(const matrix& m, float pixel_scale)
{
    const float row0 = m.m_[0][0] * m.m_[0][0] + m.m_[0][1] * m.m_[0][1];
    const float row1 = m.m_[1][0] * m.m_[1][0] + m.m_[1][1] * m.m_[1][1];
    const float larger = std::isnan(row0) ? row1 : std::max(row0, row1);
    const float s = std::sqrt(larger);
    if (!(std::fabs(s) >= 1e-6f)) {
        return 0.0f;
    }
    if (!(pixel_scale > 0.0f) || !std::isfinite(pixel_scale)) {
        pixel_scale = 1.0f;
    }
    const float needed = 20.0f / s / pixel_scale;
    return std::isfinite(needed) ? needed : 0.0f;
}

void write_mesh_cache(swf_file* out, const std::vector<std::unique_ptr<mesh_set>>& cache)
{
    writeMeshInt(out, int32_t(cache.size()));
    for (const auto& set : cache) {
        set->write(out);
    }
}

bool read_mesh_cache(swf_file* in, std::vector<std::unique_ptr<mesh_set>>* cache)
{
    cache->clear();
    mesh_stream_reader r(in);
    int32_t set_count = 0;
    // A set is at least its tolerance and its layer count.
    if (!r.readCount(&set_count, 8)) {
        return false;
    }
    for (int32_t i = 0; i < set_count; ++i) {
        int32_t bits = 0;
        int32_t layer_count = 0;
        if (!r.readInt(&bits) || !r.readCount(&layer_count, 8)) {
            cache->clear();
            return false;
        }
        float tolerance = 0.0f;
        std::memcpy(&tolerance, &bits, 4);
        auto set = std::make_unique<mesh_set>(tolerance);
        set->layers.resize(size_t(layer_count));
        for (mesh_layer& layer : set->layers) {
            if (!readMeshLayer(r, &layer)) {
                cache->clear();
                return false;
            }
        }
        cache->push_back(std::move(set));
    }
    return true;
}

}  // namespace gameswf
