#include "swf/avm2/abc_def.h"

#include "swf/swf_stream.h"

namespace gameswf {

void abc_def::read(swf_stream* in, movie_definition_sub*)
{
    m_bytes.clear();
    const int left = in->get_tag_bytes_left();
    if (left <= 0 || left > kMaxBlockBytes) {
        return;
    }
    m_bytes.resize(size_t(left));
    const int got = in->read_bytes(m_bytes.data(), left);
    m_bytes.resize(size_t(got > 0 ? got : 0));
}

}  // namespace gameswf
