/*
 * Gathers line end points in memory and streams them to GL when drawn. Draw uploads the whole
 * list, issues one draw call, then empties the list and marks the batch inactive, so nothing
 * carries over to the next frame. The GL names outlive the draw, and the stored context generation
 * tells Draw and FreeMesh whether they still hold.
 */
#include "graphics/geometryrenderer/geometrypolygon.h"

#include "graphics/glcall.h"
#include "graphics/glstate.h"
#include "graphics/shader.h"

void GeometryPolygon::AddLinePairs(const std::vector<vec2>& outline) {
  // Three points a, b, c give a b, b c, c a: the modulo joins the last point to the first. An
  // empty outline adds nothing.
  for (size_t i = 0; i < outline.size(); ++i) {
    points.push_back(outline[i]);
    points.push_back(outline[(i + 1) % outline.size()]);
  }
}

void GeometryPolygon::FreeMesh() {
  // In a newer context the same numbers may name other objects, so stale names are zeroed without
  // a delete.
  if (contextGeneration == GLState::ContextGeneration() && GLReady()) {
    if (vertexBuffer != 0) GL_CALL(glDeleteBuffers(1, &vertexBuffer));
    if (vertexArray != 0) {
      GL_CALL(glDeleteVertexArrays(1, &vertexArray));
      // GL may hand out this name again; a cached binding left in place would make the new array's
      // bind be skipped.
      GLState::ForgetVertexArray(vertexArray);
    }
  }
  vertexArray = vertexBuffer = 0;
}

void GeometryPolygon::Draw(Shader& shader) {
  // Names from an earlier context mean nothing now.
  if (contextGeneration != GLState::ContextGeneration()) vertexArray = vertexBuffer = 0;
  contextGeneration = GLState::ContextGeneration();
  if (vertexArray == 0) {
    GL_CALL(glGenVertexArrays(1, &vertexArray));
    GL_CALL(glGenBuffers(1, &vertexBuffer));
    GLState::BindVertexArray(vertexArray);
    GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer));
    // Positions of the line points; the second attribute of a mesh vertex is not read here.
    GL_CALL(glEnableVertexAttribArray(0));
    GL_CALL(glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(vec2), nullptr));
  }
  GLState::BindVertexArray(vertexArray);
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer));
  GL_CALL(glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size() * sizeof(vec2)), points.data(),
                       GL_STREAM_DRAW));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  NumVertices = int32_t(points.size());
  shader.SetUniform4f("u_Color", colour.x, colour.y, colour.z, colour.w);
  GL_CALL(glDrawArrays(DrawMethod, 0, static_cast<GLsizei>(NumVertices)));
  points.clear();
  active = false;
}
