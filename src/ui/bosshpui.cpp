/*
 * Moves each side's trailing fill toward its target in Update, then hands all four fills to the
 * material's shader in Render. Nothing here raises the animating flags: code that changes a target
 * must also set that side's rate and flag, or the trailing fill stays put.
 */
#include "ui/bosshpui.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "graphics/camera.h"
#include "graphics/glcall.h"
#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

void StepTrailingFill(float full, float& partial, float rate, float& animating, float dt) {
  if (animating == 0.0f) return;
  const float sign = full > partial ? 1.0f : -1.0f;
  // Speed grows with the gap: from 1.0 to 0.5 at rate 1 and a 0.02 step, the fill moves 50 * 0.02
  // * 0.001 = 0.001. The 0.05 floor keeps the last stretch from slowing without end.
  partial += std::max(0.05f, 100.0f * std::fabs(full - partial)) * sign * dt * rate * 0.001f;
  const float after = full > partial ? 1.0f : -1.0f;
  // Equality counts as downward, so a rising fill finishes on touching its target, a falling one
  // only after passing it.
  if (after != sign) {
    animating = 0.0f;
    partial = std::clamp(full, 0.0f, 1.0f);
  }
}

std::string BossHPUI::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Renderer::Serialize(); }

bool BossHPUI::Deserialize(std::istream& stream) {
  // Own fields come before the base part, the order Serialize writes them in.
  if (!ReadFieldsOf(stream, *this)) return false;
  return DeserializeBase(stream);
}

// Only this fill is a listed field; targets, rates and flags are not saved.
void BossHPUI::Fields(FieldVisitor& v) { v.Field("right value", partialPercentRight_); }

Component* BossHPUI::Clone() { return new BossHPUI(*this); }

void BossHPUI::OnInit() { material_ = RenderManager::GetMaterial(kMaterialPath); }

void BossHPUI::Update() {
  StepTrailingFill(fullPercentRight_, partialPercentRight_, rightRate_, rightAnimating_, fixedDeltaTime);
  StepTrailingFill(fullPercentLeft_, partialPercentLeft_, leftRate_, leftAnimating_, fixedDeltaTime);
}

void BossHPUI::Render() {
  if (!visible_ || !texture_ || !transform) return;
  if (!HasDrawableMaterial()) return;
  Shader* shader = material_->shader;
  shader->Bind();
  texture_->Bind(0);
  shader->SetUniform4f("u_Color", colour_.x, colour_.y, colour_.z, colour_.w);
  shader->SetUniform1f("u_Offset", uvOffset_.x);
  shader->SetUniform1f("v_Offset", uvOffset_.y);
  shader->SetUniform1i("u_Texture", 0);
  shader->SetUniformMat4f("u_MVP", Mat4Multiply(ViewProjectionMatrix, Mat3ToMat4(transform->worldMatrix)));
  shader->SetUniform1f("fullPercentRight", fullPercentRight_);
  shader->SetUniform1f("partialPercentRight", partialPercentRight_);
  shader->SetUniform1f("fullPercentLeft", fullPercentLeft_);
  shader->SetUniform1f("partialPercentLeft", partialPercentLeft_);
  const Mesh* mesh = material_->mesh;
  mesh->GetVertexArray().Bind();
  // The null offset means the indices come from the start of the element buffer held by the bound
  // vertex array.
  GL_CALL(glDrawElements(GL_TRIANGLES, GLsizei(mesh->GetEBO().GetCount()), GL_UNSIGNED_INT, nullptr));
  mesh->GetVertexArray().Unbind();
  texture_->Unbind();
  shader->Unbind();
}

void BossHPUI::DrawInspector() {
  Renderer::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
