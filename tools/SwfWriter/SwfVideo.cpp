#include "SwfVideo.h"

#include "SwfMovie.h"

namespace swfwriter {

uint16_t defineVideoStream(Movie& movie, const VideoStream& stream)
{
    const uint16_t id = movie.takeId();
    ByteWriter w;
    w.u16(id);
    w.u16(stream.frameCount);
    w.u16(stream.width);
    w.u16(stream.height);
    w.ub(0, 5);
    w.ub(stream.deblocking & 3u, 2);
    w.ub(stream.smoothing ? 1 : 0, 1);
    w.u8(stream.codec);
    movie.tag(kDefineVideoStream, w.take());
    return id;
}

void videoFrame(Timeline& timeline, uint16_t streamId, uint16_t frame, const std::vector<uint8_t>& data)
{
    ByteWriter w;
    w.u16(streamId);
    w.u16(frame);
    w.bytes(data);
    timeline.tag(kVideoFrame, w.take());
}

} // namespace swfwriter
