/*
 * Records float attributes and their running stride, and gives the component sizes from which
 * ApplyLayout works out offsets.
 */
#include "graphics/vertexlayout.h"

#include <GL/glew.h>

#include "graphics/glcall.h"

uint32_t VertexAttribute::SizeOfType(uint32_t type) {
  switch (type) {
    case GL_FLOAT:
    case GL_UNSIGNED_INT:
      return 4;
    case GL_UNSIGNED_BYTE:
      return 1;
    default:
      OnGLCallFailed("VertexAttribute::SizeOfType(type)", __FILE__, __LINE__);
      return 0;
  }
}

void VertexLayout::Push(uint32_t count) {
  attributes_.push_back({GL_FLOAT, count, GL_FALSE});
  // Must match SizeOfType(GL_FLOAT): pushes of 2 and 2 give a stride of 16.
  stride_ += count * 4;
}
