#pragma once
#include <cstdint>
#include <vector>

struct VertexAttribute {
  uint32_t type = 0;  // GL_FLOAT, GL_UNSIGNED_INT or GL_UNSIGNED_BYTE
  uint32_t count = 0;
  uint8_t normalized = 0;

  // Bytes of one component of the type; 0 (after a debugger break) for any other type.
  static uint32_t SizeOfType(uint32_t type);
};

// The vertex format handed to VertexArray::ApplyLayout, attributes in index order.
class VertexLayout {
 public:
  // Appends n floats.
  void Push(uint32_t count);
  const std::vector<VertexAttribute>& GetAttributes() const { return attributes_; }
  uint32_t GetStride() const { return stride_; }

 private:
  std::vector<VertexAttribute> attributes_;
  uint32_t stride_ = 0;
};
