#include "swf/swf_file.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gameswf {

namespace {

// ---- disk kind ----

int disk_file_read(void* dst, int count, void* user_data)
{
    if (count <= 0) {
        return 0;
    }
    return int(std::fread(dst, 1, size_t(count), static_cast<FILE*>(user_data)));
}

int disk_file_write(const void* src, int count, void* user_data)
{
    if (count <= 0) {
        return 0;
    }
    return int(std::fwrite(src, 1, size_t(count), static_cast<FILE*>(user_data)));
}

int disk_file_seek(int position, void* user_data)
{
    FILE* f = static_cast<FILE*>(user_data);
    std::clearerr(f);
    return std::fseek(f, long(position), SEEK_SET) == 0 ? 0 : swf_file::k_seek_failed;
}

int disk_file_seek_to_end(void* user_data)
{
    return std::fseek(static_cast<FILE*>(user_data), 0, SEEK_END) == 0 ? 0 : swf_file::k_seek_failed;
}

int disk_file_tell(void* user_data)
{
    long at = std::ftell(static_cast<FILE*>(user_data));
    return int(std::clamp<long>(at, -1, INT_MAX));
}

bool disk_file_at_end(void* user_data)
{
    return std::feof(static_cast<FILE*>(user_data)) != 0;
}

int disk_file_close(void* user_data)
{
    return std::fclose(static_cast<FILE*>(user_data)) == 0 ? 0 : swf_file::k_close_failed;
}

// ---- memory kind ----

struct memory_file_buffer {
    int32_t size = 0;
    int32_t capacity = 0;
    unsigned char* data = nullptr;
    bool borrowed = false;
    int32_t position = 0;
    bool read_only = false;
};

constexpr int32_t k_memory_file_page = 4096;

int memory_file_read(void* dst, int count, void* user_data)
{
    auto* buf = static_cast<memory_file_buffer*>(user_data);
    int n = std::min(count, buf->size - buf->position);
    if (n <= 0) {
        return 0;
    }
    std::memcpy(dst, buf->data + buf->position, size_t(n));
    buf->position += n;
    return n;
}

int memory_file_write(const void* src, int count, void* user_data)
{
    auto* buf = static_cast<memory_file_buffer*>(user_data);
    // Borrowed bytes belong to the caller (and may be constant): never written.
    if (count <= 0 || buf->borrowed) {
        return 0;
    }
    int64_t end = int64_t(buf->position) + count;
    if (end > buf->size) {
        if (buf->read_only || end > INT_MAX - k_memory_file_page) {
            return 0;
        }
        if (end > buf->capacity) {
            int64_t capacity = (end + k_memory_file_page - 1) / k_memory_file_page * k_memory_file_page;
            if (capacity == 0) {
                capacity = k_memory_file_page;
            }
            auto* grown = static_cast<unsigned char*>(std::realloc(buf->data, size_t(capacity)));
            if (!grown) {
                return 0;
            }
            buf->data = grown;
            buf->capacity = int32_t(capacity);
        }
        buf->size = int32_t(end);
    }
    std::memcpy(buf->data + buf->position, src, size_t(count));
    buf->position += count;
    return count;
}

int memory_file_seek(int position, void* user_data)
{
    auto* buf = static_cast<memory_file_buffer*>(user_data);
    if (position < 0) {
        buf->position = 0;
        return swf_file::k_seek_failed;
    }
    if (position > buf->size) {
        buf->position = buf->size;
        return swf_file::k_seek_failed;
    }
    buf->position = position;
    return 0;
}

int memory_file_seek_to_end(void* user_data)
{
    auto* buf = static_cast<memory_file_buffer*>(user_data);
    buf->position = buf->size;
    return 0;
}

int memory_file_tell(void* user_data)
{
    return static_cast<memory_file_buffer*>(user_data)->position;
}

bool memory_file_at_end(void* user_data)
{
    auto* buf = static_cast<memory_file_buffer*>(user_data);
    return buf->position >= buf->size;
}

int memory_file_close(void* user_data)
{
    auto* buf = static_cast<memory_file_buffer*>(user_data);
    if (!buf->borrowed) {
        std::free(buf->data);
    }
    delete buf;
    return 0;
}

swf_file* make_memory_file(memory_file_buffer* buf)
{
    return new swf_file(buf, memory_file_read, memory_file_write, memory_file_seek, memory_file_seek_to_end,
                        memory_file_tell, memory_file_at_end, memory_file_close);
}

// ---- inflater kind ----

constexpr int k_inflater_buffer_size = 4096;

// Output is inflated a buffer at a time and handed out from there, so the
// bit reader's one-byte reads do not each cost an inflate call.
struct inflater_state {
    swf_file* source = nullptr;
    z_stream zstream{};
    int start = 0;
    int32_t position = 0;  // bytes handed out
    bool finished = false;
    bool failed = false;
    bool initialised = false;
    int32_t max_output = 0;
    int32_t produced = 0;  // bytes inflated, handed out or not
    int out_begin = 0;
    int out_end = 0;
    unsigned char input[k_inflater_buffer_size];
    unsigned char output[k_inflater_buffer_size];
};

// Inflates the next piece into the output buffer; false when nothing came.
bool inflater_refill(inflater_state* st)
{
    st->out_begin = 0;
    st->out_end = 0;
    int room = std::min(k_inflater_buffer_size, st->max_output - st->produced);
    if (st->failed || st->finished || room <= 0) {
        return false;
    }
    z_stream& zs = st->zstream;
    zs.next_out = st->output;
    zs.avail_out = uInt(room);
    while (zs.avail_out > 0) {
        if (zs.avail_in == 0) {
            int n = st->source->read(st->input, k_inflater_buffer_size);
            if (n <= 0) {
                break;
            }
            zs.next_in = st->input;
            zs.avail_in = uInt(n);
        }
        int err = inflate(&zs, Z_NO_FLUSH);
        if (err == Z_STREAM_END) {
            st->finished = true;
            break;
        }
        if (err != Z_OK) {
            st->failed = true;
            break;
        }
    }
    st->out_end = room - int(zs.avail_out);
    st->produced += st->out_end;
    return st->out_end > 0;
}

// Hands out up to count bytes; fewer at the stream's end, at the output
// limit, when the source runs dry or after damage (what was inflated before
// the damage is still handed out).
int inflater_read(void* dst, int count, void* user_data)
{
    auto* st = static_cast<inflater_state*>(user_data);
    int copied = 0;
    while (copied < count) {
        if (st->out_begin == st->out_end && !inflater_refill(st)) {
            break;
        }
        int n = std::min(count - copied, st->out_end - st->out_begin);
        std::memcpy(static_cast<unsigned char*>(dst) + copied, st->output + st->out_begin, size_t(n));
        st->out_begin += n;
        copied += n;
    }
    st->position += copied;
    return copied;
}

int inflater_write(const void*, int, void*)
{
    return 0;
}

// Inflates and discards until the position reaches target or the stream
// stops producing.
void inflater_skip_to(inflater_state* st, int64_t target)
{
    unsigned char scratch[k_inflater_buffer_size];
    while (st->position < target) {
        int n = int(std::min<int64_t>(k_inflater_buffer_size, target - st->position));
        if (inflater_read(scratch, n, st) <= 0) {
            break;
        }
    }
}

int inflater_seek(int position, void* user_data)
{
    auto* st = static_cast<inflater_state*>(user_data);
    if (st->failed) {
        return st->position;
    }
    if (position < st->position) {
        if (inflateReset(&st->zstream) != Z_OK) {
            st->failed = true;
            return st->position;
        }
        st->zstream.next_in = st->input;
        st->zstream.avail_in = 0;
        st->source->seek(st->start);
        st->position = 0;
        st->produced = 0;
        st->out_begin = 0;
        st->out_end = 0;
        st->finished = false;
    }
    inflater_skip_to(st, position);
    return st->position;
}

int inflater_seek_to_end(void* user_data)
{
    auto* st = static_cast<inflater_state*>(user_data);
    inflater_skip_to(st, st->max_output);
    return st->position;
}

int inflater_tell(void* user_data)
{
    return static_cast<inflater_state*>(user_data)->position;
}

bool inflater_at_end(void* user_data)
{
    auto* st = static_cast<inflater_state*>(user_data);
    return st->finished && st->out_begin == st->out_end;
}

int inflater_close(void* user_data)
{
    auto* st = static_cast<inflater_state*>(user_data);
    int result = swf_file::k_close_failed;
    if (st->initialised) {
        // Give back the input read ahead, so the source stands just after the
        // compressed data.
        if (st->zstream.avail_in > 0) {
            st->source->seek(st->source->tell() - int(st->zstream.avail_in));
        }
        inflateEnd(&st->zstream);
        result = 0;
    }
    delete st;
    return result;
}

std::atomic<file_opener_function> s_file_opener{nullptr};

}  // namespace

swf_file::swf_file(void* user_data, read_func read, write_func write, seek_func seek, seek_to_end_func seek_to_end,
                   tell_func tell, at_end_func at_end, close_func close)
{
    set_operations(user_data, read, write, seek, seek_to_end, tell, at_end, close);
}

swf_file::swf_file(const char* path, const char* mode)
{
    FILE* f = (path && mode) ? std::fopen(path, mode) : nullptr;
    if (!f) {
        m_error = k_open_failed;
        return;
    }
    set_operations(f, disk_file_read, disk_file_write, disk_file_seek, disk_file_seek_to_end, disk_file_tell,
                   disk_file_at_end, disk_file_close);
}

swf_file::~swf_file()
{
    close();
}

swf_file* swf_file::open_memory_copy(const void* data, int size)
{
    auto* buf = new memory_file_buffer();
    buf->read_only = true;
    if (data && size > 0) {
        buf->data = static_cast<unsigned char*>(std::malloc(size_t(size)));
        if (buf->data) {
            std::memcpy(buf->data, data, size_t(size));
            buf->size = size;
            buf->capacity = size;
        }
    }
    return make_memory_file(buf);
}

swf_file* swf_file::open_memory_borrowed(const void* data, int size)
{
    auto* buf = new memory_file_buffer();
    buf->borrowed = true;
    buf->read_only = true;
    if (data && size > 0) {
        buf->data = static_cast<unsigned char*>(const_cast<void*>(data));
        buf->size = size;
        buf->capacity = size;
    }
    return make_memory_file(buf);
}

swf_file* swf_file::open_memory_writable()
{
    return make_memory_file(new memory_file_buffer());
}

void swf_file::set_operations(void* user_data, read_func read, write_func write, seek_func seek,
                              seek_to_end_func seek_to_end, tell_func tell, at_end_func at_end, close_func close)
{
    m_user_data = user_data;
    m_read = read;
    m_write = write;
    m_seek = seek;
    m_seek_to_end = seek_to_end;
    m_tell = tell;
    m_at_end = at_end;
    m_close = close;
}

int swf_file::read(void* dst, int count)
{
    return (m_read && dst && count > 0) ? m_read(dst, count, m_user_data) : 0;
}

int swf_file::write(const void* src, int count)
{
    return (m_write && src && count > 0) ? m_write(src, count, m_user_data) : 0;
}

int swf_file::seek(int position)
{
    return m_seek ? m_seek(position, m_user_data) : int(k_seek_failed);
}

int swf_file::seek_to_end()
{
    return m_seek_to_end ? m_seek_to_end(m_user_data) : int(k_seek_failed);
}

int swf_file::tell()
{
    return m_tell ? m_tell(m_user_data) : 0;
}

bool swf_file::at_end()
{
    return m_at_end ? m_at_end(m_user_data) : true;
}

int swf_file::close()
{
    if (!m_close) {
        return 0;
    }
    int result = m_close(m_user_data);
    set_operations(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (result != 0) {
        m_error = k_close_failed;
    }
    return result;
}

uint8_t swf_file::read_u8()
{
    uint8_t b = 0;
    read(&b, 1);
    return b;
}

uint16_t swf_file::read_le16()
{
    uint8_t b[2] = {0, 0};
    read(b, 2);
    return uint16_t(b[0] | (b[1] << 8));
}

uint32_t swf_file::read_le32()
{
    uint8_t b[4] = {0, 0, 0, 0};
    read(b, 4);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

swf_file* make_inflater(swf_file* source, int64_t max_output)
{
    auto* st = new inflater_state();
    st->source = source;
    st->start = source ? source->tell() : 0;
    st->max_output = int32_t(std::clamp<int64_t>(max_output, 0, k_max_inflated_bytes));
    st->zstream.next_in = st->input;
    st->zstream.avail_in = 0;
    if (!source || inflateInit(&st->zstream) != Z_OK) {
        st->failed = true;
    } else {
        st->initialised = true;
    }
    return new swf_file(st, inflater_read, inflater_write, inflater_seek, inflater_seek_to_end, inflater_tell,
                        inflater_at_end, inflater_close);
}

int read_line(swf_file* in, char* buffer, int capacity)
{
    if (!in || !buffer || capacity <= 0) {
        return 0;
    }
    int i = 0;
    bool ended = false;
    while (!ended && i < capacity - 1) {
        char c = 0;
        if (in->read(&c, 1) != 1 || c == '\n' || c == 0) {
            ended = true;
            break;
        }
        buffer[i++] = c;
        ended = in->at_end();
    }
    if (ended && i > 0 && buffer[i - 1] == '\r') {
        --i;
    }
    buffer[i] = 0;
    return i + 1;
}

void register_file_opener_callback(file_opener_function opener)
{
    s_file_opener.store(opener);
}

file_opener_function get_file_opener()
{
    return s_file_opener.load();
}

swf_file* open_file_with_opener(const char* path)
{
    file_opener_function opener = get_file_opener();
    if (!opener || !path) {
        return nullptr;
    }
    swf_file* file = opener(path);
    if (file && file->get_error() != swf_file::k_no_error) {
        file->close();
        delete file;
        return nullptr;
    }
    return file;
}

}  // namespace gameswf
