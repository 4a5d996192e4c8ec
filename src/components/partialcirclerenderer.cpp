/*
 * Builds a disc mesh on the CPU, uploads it to GL buffers owned by the component and draws the
 * first part of its index list according to the fill. Reset creates the GL objects and then builds
 * the mesh; Deserialize and the inspector rebuild it when the detail or UVs may have changed. The
 * fill affects just the index count chosen in Render, so it can change every frame without a
 * rebuild. Until GL objects exist, the lists are still built but nothing is drawn.
 */
#include "components/partialcirclerenderer.h"

#include <GL/glew.h>

#include <cmath>

#include "graphics/glstate.h"
#include "graphics/glcall.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/fieldvisitor.h"

namespace {
// A file may name any number; a disc needs no more rim vertices than this.
constexpr int kMaxDetailLevel = 4096;
}  // namespace

PartialCircleRenderer::PartialCircleRenderer() : shader_(RenderManager::defaultShader) {}

// A copy draws the same disc from GL objects of its own, so that neither one's rebuild or
// destruction touches the other.
PartialCircleRenderer::PartialCircleRenderer(const PartialCircleRenderer& source)
    : Renderer(source),
      vertices_(source.vertices_),
      indices_(source.indices_),
      detailLevel_(source.detailLevel_),
      maxUVs_(source.maxUVs_),
      amountFilled_(source.amountFilled_),
      shader_(source.shader_) {
  // The GL names are left out of the list above, so they start at 0 and CreateGLObjects generates
  // new ones. A source without GL objects gives a copy without them, which waits for its own
  // Reset.
  if (source.vao_ != 0) {
    CreateGLObjects();
    RebuildMesh();
  }
}

Component* PartialCircleRenderer::Clone() { return new PartialCircleRenderer(*this); }

PartialCircleRenderer::~PartialCircleRenderer() {
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  // Deleting does not clear vao_, so the old name can still be passed on here. GL may hand the
  // same name out again later.
  GLState::ForgetVertexArray(vao_);
}

// Generates just the names that are still 0, so repeated calls from Reset keep the existing
// objects.
void PartialCircleRenderer::CreateGLObjects() {
  if (!GLReady()) return;
  if (vao_ == 0) glGenVertexArrays(1, &vao_);
  if (vbo_ == 0) glGenBuffers(1, &vbo_);
  if (ibo_ == 0) glGenBuffers(1, &ibo_);
}

void PartialCircleRenderer::Reset() {
  CreateGLObjects();
  RebuildMesh();
}

// Rim vertices come first and the centre last, at index n. With n = 4 the triangles are (4,0,1),
// (4,1,2), (4,2,3) and (4,3,0); the modulo closes the circle. A detail level of 0 or less leaves
// the centre vertex alone and no indices.
void PartialCircleRenderer::BuildLists() {
  vertices_.clear();
  indices_.clear();
  const int n = detailLevel_;
  const float step = float(6.283185307179586 / double(n));
  for (int i = 0; i < n; ++i) {
    // The added quarter turn puts vertex 0 at the top, (0, 0.5), where the fill begins.
    float angle = float(i) * step + 1.5707964f;
    float x = std::cos(angle) * 0.5f, y = std::sin(angle) * 0.5f;
    vertices_.insert(vertices_.end(),
                     {x, y, (x + 0.5f) * maxUVs_.x, (y + 0.5f) * maxUVs_.y});
    indices_.insert(indices_.end(), {uint32_t(n), uint32_t(i), uint32_t((i + 1) % n)});
  }
  vertices_.insert(vertices_.end(), {0.0f, 0.0f, maxUVs_.x * 0.5f, maxUVs_.y * 0.5f});
}

void PartialCircleRenderer::RebuildMesh() {
  BuildLists();
  if (vao_ == 0) return;  // no GL objects yet (never reset): the lists are uploaded then
  GLState::BindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)),
               indices_.data(), GL_STATIC_DRAW);
  // The vertex array is released before the index buffer, because unbinding the index buffer first
  // would remove it from the vertex array's state and Render would have no indices.
  GLState::BindVertexArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

uint32_t PartialCircleRenderer::DrawnIndexCount() const {
  uint32_t count = uint32_t(indices_.size());
  if (amountFilled_ >= 1.0f) return count;
  if (!(amountFilled_ > 0.0f)) return 0;
  // Rounds down to whole triangles: 20 segments give 60 indices, and a fill of 0.52 gives
  // int(10.4) = 10 triangles, so 30 indices.
  return uint32_t(int(count / 3) * amountFilled_) * 3;
}

void PartialCircleRenderer::Render() {
  if (!texture_ || vao_ == 0 || !shader_ || !shader_->IsUsable() || !transform) return;
  uint32_t count = DrawnIndexCount();
  shader_->Bind();
  texture_->Bind(0);
  shader_->SetUniform4f("u_Color", colour_.x, colour_.y, colour_.z, colour_.w);
  shader_->SetUniform1f("u_Offset", uvOffset_.x);
  shader_->SetUniform1f("v_Offset", uvOffset_.y);
  shader_->SetUniform1i("u_Texture", 0);
  shader_->SetUniformMat4f("u_MVP",
                           Mat4Multiply(ViewProjectionMatrix, Mat3ToMat4(transform->worldMatrix)));
  GLState::BindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, nullptr);
  GLState::BindVertexArray(0);
  texture_->Unbind();
  shader_->Unbind();
}

std::string PartialCircleRenderer::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool PartialCircleRenderer::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  if (detailLevel_ > kMaxDetailLevel) {
    LogDebugConsole("PartialCircleRenderer detail level " + std::to_string(detailLevel_) +
                    " cut to " + std::to_string(kMaxDetailLevel));
    detailLevel_ = kMaxDetailLevel;
  }
  // Kept as stored (the file is written back unchanged), but a designer must hear of it.
  if (detailLevel_ < 3) {
    LogDebugConsole("PartialCircleRenderer detail level " + std::to_string(detailLevel_) +
                    " draws no circle: 3 or more is needed");
  }
  // Runs even when reading failed, so the mesh matches whatever values the fields now hold.
  RebuildMesh();
  return ok;
}

// Its own block, not Renderer's: the colour and the fill are set at run time, never stored.
void PartialCircleRenderer::Fields(FieldVisitor& v) {
  v.Field("Max UVs", maxUVs_);
  v.Field("Detail level", detailLevel_);
  v.Field("Texture", texture_);
  v.Field("Colour", colour_, {.stored = false});
  v.Field("Amount filled", amountFilled_, {.stored = false});
}

void PartialCircleRenderer::DrawInspector() {
  const bool changed = InspectFieldsOf(*this, {"Texture", "Max UVs", "Colour", "Detail level", "Amount filled"});
  if (detailLevel_ < 1) detailLevel_ = 1;
  // There is no upper clamp: DrawnIndexCount treats 1 and above as a full disc.
  if (amountFilled_ <= 0.0f) amountFilled_ = 0.0f;
  if (!changed) return;
  RebuildMesh();
  OnInspectorChanged();
}
