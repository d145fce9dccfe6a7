#pragma once

#include "swf/swf_string.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gameswf {

// The bytes of ActionScript 1/2 action records with the constant pool in
// force. Copies share the bytes, so a function defined by the buffer keeps
// them alive after the tag that held them is gone.
class action_buffer {
public:
    action_buffer() = default;
    explicit action_buffer(std::vector<uint8_t> bytes)
        : m_buffer(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

    // Shares the other buffer's bytes and copies its constant pool and pool
    // position.
    void share(const action_buffer& other) {
        m_buffer = other.m_buffer;
        m_dictionary = other.m_dictionary;
        m_decl_dict_processed_at = other.m_decl_dict_processed_at;
    }

    int get_length() const { return m_buffer ? int(m_buffer->size()) : 0; }
    const uint8_t* data() const { return m_buffer && !m_buffer->empty() ? m_buffer->data() : nullptr; }

    std::vector<swf_string>& dictionary() { return m_dictionary; }
    const std::vector<swf_string>& dictionary() const { return m_dictionary; }
    int dictionary_position() const { return m_decl_dict_processed_at; }
    void set_dictionary_position(int pos) { m_decl_dict_processed_at = pos; }

private:
    std::shared_ptr<const std::vector<uint8_t>> m_buffer;
    std::vector<swf_string> m_dictionary;
    int m_decl_dict_processed_at = -1;
};

}  // namespace gameswf
