#pragma once

// Video tags of the SWF writer: DefineVideoStream and VideoFrame.

#include <cstdint>
#include <vector>

namespace swfwriter {

class Movie;
class Timeline;

enum VideoTagCode : uint16_t {
    kDefineVideoStream = 60,
    kVideoFrame = 61,
};

// DefineVideoStream's fields as stored.
struct VideoStream {
    uint16_t frameCount = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t deblocking = 0; // 2 bits
    bool smoothing = false;
    uint8_t codec = 2;      // 2 Sorenson H.263, 3 screen video, 4 VP6, 5 VP6 with alpha
};

// Defines the stream in the movie's root timeline; returns its character id.
uint16_t defineVideoStream(Movie& movie, const VideoStream& stream);
// A VideoFrame of the stream: frame number and the codec data as given.
void videoFrame(Timeline& timeline, uint16_t streamId, uint16_t frame, const std::vector<uint8_t>& data);

} // namespace swfwriter
