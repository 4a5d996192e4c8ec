/*
 * Uploads vertex data once into a GL buffer and deletes that buffer with the object.
 */
#include "graphics/vertexbuffer.h"

#include "graphics/glcall.h"

VertexBuffer::VertexBuffer(const void* data, uint32_t sizeInBytes) {
  GL_CALL(glGenBuffers(1, &m_vbufferID));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, m_vbufferID));
  // glBufferData copies the bytes, so the caller may free data afterwards.
  GL_CALL(glBufferData(GL_ARRAY_BUFFER, sizeInBytes, data, GL_STATIC_DRAW));
}

VertexBuffer::~VertexBuffer() { GL_CALL(glDeleteBuffers(1, &m_vbufferID)); }

void VertexBuffer::Unbind() const { GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0)); }
