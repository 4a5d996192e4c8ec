/*
 * Uploads the indices at construction, four bytes each, and deletes the buffer on destruction,
 * which therefore needs a current context.
 */
#include "graphics/indexbuffer.h"

#include "graphics/glcall.h"

IndexBuffer::IndexBuffer(const uint32_t* data, uint32_t count) : count(count) {
  GL_CALL(glGenBuffers(1, &m_ibufferID));
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibufferID));
  GL_CALL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, count * 4, data, GL_STREAM_DRAW));
}

IndexBuffer::~IndexBuffer() { GL_CALL(glDeleteBuffers(1, &m_ibufferID)); }
