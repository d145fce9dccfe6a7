#pragma once

#include <cstdint>

namespace gameswf {

// The player's byte source: a disk file, a memory buffer, an inflating view
// of another source (make_inflater), or any source given by its seven
// operations. The owner closes it once and deletes it (deleting closes it
// too when that was not done).
//
// error(): 0 none, 1 the file failed to open (such a file has no operations:
// reads give 0 bytes), 4 the last seek failed, 5 close failed.
class swf_file {
public:
    using read_func = int (*)(void* dst, int count, void* user_data);
    using write_func = int (*)(const void* src, int count, void* user_data);
    using seek_func = int (*)(int position, void* user_data);
    using seek_to_end_func = int (*)(void* user_data);
    using tell_func = int (*)(void* user_data);
    using at_end_func = bool (*)(void* user_data);
    using close_func = int (*)(void* user_data);

    enum error_code : int32_t {
        k_no_error = 0,
        k_open_failed = 1,
        k_seek_failed = 4,
        k_close_failed = 5,
    };

    // A source of its own kind.
    swf_file(void* user_data, read_func read, write_func write, seek_func seek, seek_to_end_func seek_to_end,
             tell_func tell, at_end_func at_end, close_func close);
    // A disk file opened with the C library mode (e.g. "rb").
    swf_file(const char* path, const char* mode);
    ~swf_file();
    swf_file(const swf_file&) = delete;
    swf_file& operator=(const swf_file&) = delete;

    // A memory file holding a copy of the bytes (read-only: writes past the
    // end are refused).
    static swf_file* open_memory_copy(const void* data, int size);
    // A memory file over bytes that stay the caller's and must outlive it.
    static swf_file* open_memory_borrowed(const void* data, int size);
    // An empty memory file that grows as it is written.
    static swf_file* open_memory_writable();

    int read(void* dst, int count);
    int write(const void* src, int count);
    // Memory and disk kinds: 0, or error 4. The inflater answers the
    // position reached.
    int seek(int position);
    int seek_to_end();
    int tell();
    bool at_end();
    // 0, or error 5. Later operations do nothing.
    int close();

    int32_t get_error() const { return m_error; }
    bool is_open() const { return m_close != nullptr; }

    // Little-endian helpers over read(); missing bytes read as 0.
    uint8_t read_u8();
    uint16_t read_le16();
    uint32_t read_le32();

    void* get_user_data() const { return m_user_data; }

private:
    void set_operations(void* user_data, read_func read, write_func write, seek_func seek,
                        seek_to_end_func seek_to_end, tell_func tell, at_end_func at_end, close_func close);

    void* m_user_data = nullptr;
    read_func m_read = nullptr;
    write_func m_write = nullptr;
    seek_func m_seek = nullptr;
    seek_to_end_func m_seek_to_end = nullptr;
    tell_func m_tell = nullptr;
    at_end_func m_at_end = nullptr;
    close_func m_close = nullptr;
    int32_t m_error = k_no_error;
};

// The most bytes an inflater produces unless told otherwise (256 MiB).
constexpr int64_t k_max_inflated_bytes = int64_t(256) << 20;

// An inflating view of a zlib stream (with header) that starts at the
// source's current position. The source is not owned and stays open; closing
// the inflater leaves the source just after the compressed data it used. The
// view ends after max_output bytes (at most k_max_inflated_bytes), whatever
// the stream declares. Seeking backwards re-reads the source from the start.
swf_file* make_inflater(swf_file* source, int64_t max_output = k_max_inflated_bytes);

// Reads one line of at most capacity - 1 bytes into buffer and terminates
// it. A line ends at a newline or a zero byte (neither is kept), or at the
// source's end (the last byte is kept); a carriage return before the newline
// is dropped. Answers the line's length plus one; capacity 0 or less reads
// and writes nothing and answers 0.
int read_line(swf_file* in, char* buffer, int capacity);

// The routine that opens a path as a byte source for the player. Installed by
// the host before any load; none until then.
using file_opener_function = swf_file* (*)(const char* path);
void register_file_opener_callback(file_opener_function opener);
file_opener_function get_file_opener();
// Opens the path through the installed routine: none when no routine is
// installed or the source carries an error (it is then closed and freed).
swf_file* open_file_with_opener(const char* path);

}  // namespace gameswf
