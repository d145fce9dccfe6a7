#include "swf/video/video_stream_instance.h"

#include <algorithm>
#include <cstdint>

#include "swf/render_handler.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"
#include "swf/video/video_stream_definition.h"
#include "swf/video_handler.h"

namespace gameswf {

namespace {

void videoStoreMethod(as_object* obj, const char* name, as_c_function_ptr routine)
{
    as_value v(routine);
    v.set_flags(AS_DONT_ENUM);
    obj->set_own_member(name, v);
}

// Opaque white through the colour transform, each channel clamped to
// 0..255; red in the low byte, alpha in the top one.
uint32_t videoTint(const cxform& cx)
{
    uint32_t packed = 0;
    for (int channel = 0; channel < 4; ++channel) {
        float value = 255.0f * cx.m_[channel][0] + cx.m_[channel][1];
        if (!(value > 0.0f))
            value = 0.0f;
        value = std::min(value, 255.0f);
        packed |= uint32_t(value) << (8 * channel);
    }
    return packed;
}

video_stream_instance* videoThis(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_VIDEO_INST))
        return nullptr;
    return static_cast<video_stream_instance*>(fn.this_ptr);
}

} // namespace

video_stream_instance::video_stream_instance(video_stream_definition* def, character* parent, int id)
    : character(def != nullptr ? def->get_player() : nullptr, parent, id), m_definition(def)
{
    if (s_render_handler != nullptr)
        m_video_handler = s_render_handler->create_video_handler();
    videoStoreMethod(this, "attachVideo", &as_video_attach);
    videoStoreMethod(this, "clearBackgroundColor", &as_video_clear_background);
}

video_stream_instance::~video_stream_instance()
{
    m_source = nullptr;
    m_definition = nullptr;
    m_video_handler = nullptr;
}

bool video_stream_instance::is(int type_id) const
{
    return type_id == AS_VIDEO_INST || type_id == AS_OBJECT || type_id == AS_CHARACTER;
}

void video_stream_instance::display()
{
    if (m_source != nullptr && m_video_handler != nullptr && m_definition != nullptr) {
        const rect box(0, float(m_definition->width) * 20.0f, 0, float(m_definition->height) * 20.0f);
        m_video_handler->display(nullptr, 0, 0, world_matrix(), box, videoTint(world_cxform()));
    }
    run_display_callback();
}

character_def* video_stream_instance::definition()
{
    return m_definition.get();
}

void video_stream_instance::clear_refs(object_set* visited, as_object* forget)
{
    if (visited != nullptr && visited->count(this) != 0)
        return;
    as_object::clear_refs(visited, forget);
    if (m_source == nullptr)
        return;
    if (m_source.get() == forget)
        m_source = nullptr;
    else
        m_source->clear_refs(visited, forget);
}

void video_stream_instance::mark_display_reachable()
{
    mark_reachable();
    if (m_source != nullptr)
        mark_object_reachable(m_source.get());
}

void as_video_attach(const call_record& fn)
{
    video_stream_instance* video = videoThis(fn);
    if (video == nullptr || fn.nargs < 1)
        return;
    video->set_source(fn.arg(0).to_object());
}

void as_video_clear_background(const call_record& fn)
{
    video_stream_instance* video = videoThis(fn);
    if (video == nullptr || fn.nargs < 1 || video->get_video_handler() == nullptr)
        return;
    video->get_video_handler()->clear_background = fn.arg(0).to_bool();
}

} // namespace gameswf
