#include "resources/TextCompression.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>

namespace textcompression_detail {

std::string zlibFailure(const char* prefix, int code, const z_stream& stream)
{
    std::string what = prefix;
    what += std::to_string(code);
    what += ") ";
    if (stream.msg)
        what += stream.msg;
    return what;
}

// Runs one zlib step after another into a 1000-byte window, appending what
// each produced, while the step answers Z_OK; returns the last code.
template <typename Step>
int drain(z_stream& stream, std::string& result, Step step)
{
    char buffer[1000];
    int code;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        code = step(stream);
        result.append(buffer, sizeof(buffer) - stream.avail_out);
    } while (code == Z_OK);
    return code;
}

} // namespace textcompression_detail

namespace textcompression_detail {

// One deflate state per thread, reset for every text: a fresh level-9 state
// costs a quarter megabyte of zeroed memory, which dominated the price of a
// log record. A reset state writes exactly the bytes a fresh one would.
struct Deflater {
    z_stream stream{};
    bool ready = false;
    Deflater() { ready = deflateInit2(&stream, 9, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (ready)
            deflateEnd(&stream);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
};

} // namespace textcompression_detail

std::string compressString(const std::string& text)
{
    thread_local textcompression_detail::Deflater deflater;
    // The message texts, misspellings included, are what the log viewer and
    // its users have always seen.
    if (!deflater.ready || deflateReset(&deflater.stream) != Z_OK)
        throw std::runtime_error("Unable to init defalte during compression");
    if (text.size() > UINT_MAX)
        throw std::runtime_error("Error during zlib compression: (-2) input too large");
    z_stream& stream = deflater.stream;

    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());

    std::string result;
    const int code = textcompression_detail::drain(stream, result, [](z_stream& s) { return deflate(&s, Z_FINISH); });
    if (code != Z_STREAM_END)
        throw std::runtime_error(
            textcompression_detail::zlibFailure("Error during zlib compression: (", code, stream));
    return result;
}

std::string decompressString(const std::string& compressed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15) != Z_OK)
        throw std::runtime_error("Unable to init defalte during decompression");
    if (compressed.size() > UINT_MAX) {
        inflateEnd(&stream);
        throw std::runtime_error("Exceptoin during zlib decompression: (-2) input too large");
    }

    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::string result;
    const int code = textcompression_detail::drain(stream, result, [](z_stream& s) { return inflate(&s, Z_NO_FLUSH); });
    std::string failure;
    if (code != Z_STREAM_END)
        failure = textcompression_detail::zlibFailure("Exceptoin during zlib decompression: (", code, stream);
    inflateEnd(&stream);
    if (!failure.empty())
        throw std::runtime_error(failure);
    return result;
}
