#pragma once
#include <cstdint>

// Owns one GL element buffer of 32-bit indices; created bound (so a bound vertex array records it).
class IndexBuffer {
 public:
  IndexBuffer(const uint32_t* data, uint32_t count);
  ~IndexBuffer();
  IndexBuffer(const IndexBuffer&) = delete;
  IndexBuffer& operator=(const IndexBuffer&) = delete;

  uint32_t GetCount() const { return count; }
  uint32_t GetID() const { return m_ibufferID; }

 private:
  uint32_t m_ibufferID = 0;
  uint32_t count = 0;
};
