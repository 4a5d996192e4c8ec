/*
 * Draws circles and cones through one shared routine that passes the whole shape as uniforms and
 * issues a single point.
 */
#include "graphics/geometryrenderer/geometryshapes.h"

#include "graphics/glcall.h"
#include "graphics/shader.h"

namespace {

// The caller must have bound the shader and set its matrix, as Render does. No vertex data is set
// up here.
void DrawOutline(Shader& shader, vec2 position, int sides, float radius, vec4 colour, float angle,
                 float direction) {
  shader.SetUniform1i("u_Sides", sides);
  shader.SetUniform1f("u_Scale", radius);
  shader.SetUniform1f("u_Angle", angle);
  shader.SetUniform1f("u_Direction", direction);
  shader.SetUniform2f("u_Pos", position.x, position.y);
  shader.SetUniform3f("u_Color", colour.x, colour.y, colour.z);
  GL_CALL(glDrawArrays(GL_POINTS, 0, 1));
}

}  // namespace

void GeometryCircle::Draw(Shader& shader) const {
  // A circle is the full-turn case: an angle of 2 pi around direction 0.
  DrawOutline(shader, position, sides, radius, colour, 6.2831855f, 0.0f);
}

void GeometryCone::Draw(Shader& shader) const {
  DrawOutline(shader, position, sides, radius, colour, angle, direction);
}
