#include "graphics/geometryrenderer/geometrypolygon.h"

#include "graphics/glcall.h"
#include "graphics/mesh.h"
#include "graphics/meshbuilder.h"
#include "graphics/shader.h"

void GeometryPolygon::AddLinePairs(const std::vector<vec2>& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    points.push_back(outline[i]);
    points.push_back(outline[(i + 1) % outline.size()]);
  }
}

void GeometryPolygon::FreeMesh() {
  delete mesh;
  mesh = nullptr;
}

void GeometryPolygon::Draw(Shader& shader) {
  FreeMesh();
  Graphics::StartMesh();
  for (const vec2& p : points) Graphics::AddVertex(p.x, p.y, 0.0f, 0.0f);
  mesh = new Mesh();
  NumVertices = int32_t(points.size());
  mesh->GetVertexArray().Bind();
  shader.SetUniform4f("u_Color", colour.x, colour.y, colour.z, colour.w);
  GL_CALL(glDrawArrays(DrawMethod, 0, static_cast<GLsizei>(NumVertices)));
  mesh->GetVertexArray().Unbind();
  FreeMesh();
  points.clear();
  active = false;
}
