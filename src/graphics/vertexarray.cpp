/*
 * Wraps a GL vertex array whose binds go through GLState, while the attribute calls go straight to
 * GL. ApplyLayout acts on whatever is bound, so this array and its vertex buffer must both be
 * bound first.
 */
#include "graphics/vertexarray.h"

#include <cstdint>

#include "graphics/glcall.h"
#include "graphics/glstate.h"
#include "graphics/vertexlayout.h"

VertexArray::VertexArray() {
  GL_CALL(glGenVertexArrays(1, &m_rendererID));
  GLState::BindVertexArray(m_rendererID);
}

VertexArray::~VertexArray() {
  GL_CALL(glDeleteVertexArrays(1, &m_rendererID));
  GLState::ForgetVertexArray(m_rendererID);
}

void VertexArray::Bind() const { GLState::BindVertexArray(m_rendererID); }

void VertexArray::Unbind() const { GLState::BindVertexArray(0); }

// The list position becomes the shader attribute index, and offset adds up the sizes before it:
// two attributes of 2 floats start at bytes 0 and 8.
void VertexArray::ApplyLayout(const VertexLayout& layout) const {
  uintptr_t offset = 0;
  const auto& attributes = layout.GetAttributes();
  for (uint32_t i = 0; i < attributes.size(); ++i) {
    const VertexAttribute& a = attributes[i];
    GL_CALL(glEnableVertexAttribArray(i));
    GL_CALL(glVertexAttribPointer(i, a.count, a.type, a.normalized, layout.GetStride(),
                                  reinterpret_cast<const void*>(offset)));
    offset += a.count * VertexAttribute::SizeOfType(a.type);
  }
}
