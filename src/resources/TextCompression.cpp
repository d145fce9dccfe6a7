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

} // namespace textcompression_detail

std::string compressString(const std::string& text)
{
    z_stream stream{};
    // The message texts, misspellings included, are what the log viewer and
    // its users have always seen.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Unable to init defalte during compression");
    if (text.size() > UINT_MAX) {
        deflateEnd(&stream);
        throw std::runtime_error("Error during zlib compression: (-2) input too large");
    }

    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());

    std::string result;
    char buffer[1000];
    int code;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        code = deflate(&stream, Z_FINISH);
        result.append(buffer, stream.total_out - result.size());
    } while (code == Z_OK);
    std::string failure;
    if (code != Z_STREAM_END)
        failure = textcompression_detail::zlibFailure("Error during zlib compression: (", code, stream);
    deflateEnd(&stream);
    if (!failure.empty())
        throw std::runtime_error(failure);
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
    char buffer[1000];
    int code;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        code = inflate(&stream, Z_NO_FLUSH);
        result.append(buffer, stream.total_out - result.size());
    } while (code == Z_OK);
    std::string failure;
    if (code != Z_STREAM_END)
        failure = textcompression_detail::zlibFailure("Exceptoin during zlib decompression: (", code, stream);
    inflateEnd(&stream);
    if (!failure.empty())
        throw std::runtime_error(failure);
    return result;
}
