/*
 * Remembers the current GL bindings so that repeated binds cost no GL call. Each bind compares the
 * wanted name with the remembered one and records it after the call. Deleting a name or changing
 * context must be reported here, or a later bind could be skipped wrongly.
 */
#include "graphics/glstate.h"

#include "graphics/glcall.h"

namespace GLState {

namespace {

// Stands for a binding that is not known; it matches no ordinary name, so the next bind reaches
// GL.
constexpr uint32_t kUnknown = 0xFFFFFFFFu;
constexpr uint32_t kUnits = 8;

uint32_t program = kUnknown;
uint32_t activeUnit = kUnknown;
uint32_t textures[kUnits] = {kUnknown, kUnknown, kUnknown, kUnknown,
                             kUnknown, kUnknown, kUnknown, kUnknown};
uint32_t vertexArray = kUnknown;
uint32_t generation = 0;

}  // namespace

void UseProgram(uint32_t id) {
  if (id == program) return;
  GL_CALL(glUseProgram(id));
  program = id;
}

// Takes the unit's index, such as 0 or 1, not the GL_TEXTURE0 constant.
void ActiveTexture(uint32_t unit) {
  if (unit == activeUnit) return;
  GL_CALL(glActiveTexture(GL_TEXTURE0 + unit));
  activeUnit = unit;
}

void BindTexture2D(uint32_t id) {
  // Unknown unit or one beyond the table: bind every time.
  if (activeUnit < kUnits && textures[activeUnit] == id) return;
  GL_CALL(glBindTexture(GL_TEXTURE_2D, id));
  if (activeUnit < kUnits) textures[activeUnit] = id;
}

void BindVertexArray(uint32_t id) {
  if (id == vertexArray) return;
  GL_CALL(glBindVertexArray(id));
  vertexArray = id;
}

uint32_t BoundProgram() { return program; }
uint32_t BoundVertexArray() { return vertexArray; }

void Forget() {
  program = kUnknown;
  activeUnit = kUnknown;
  for (uint32_t& texture : textures) texture = kUnknown;
  vertexArray = kUnknown;
}

void OnNewContext() {
  Forget();
  // The first context gets generation 1, so a holder still at its initial 0 counts as stale.
  ++generation;
}

uint32_t ContextGeneration() { return generation; }

void ForgetProgram(uint32_t id) {
  // A deleted program stays in use until another replaces it, so the binding becomes unknown
  // rather than 0.
  if (id == program) program = kUnknown;
}

void ForgetTexture(uint32_t id) {
  for (uint32_t& texture : textures)
    if (texture == id) texture = 0;
}

void ForgetVertexArray(uint32_t id) {
  if (id == vertexArray) vertexArray = 0;
}

}  // namespace GLState
