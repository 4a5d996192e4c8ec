#include "graphics/texture.h"

#include <GL/glew.h>
#include <imgui.h>

#include <cstdint>

#include "graphics/dds.h"
#include "graphics/glcall.h"
#include "graphics/glstate.h"
#include "graphics/resourcestem.h"

Texture::Texture(const std::string& path) : m_FilePath(path), m_Name(ResourceStem(path)) {
  m_RendererID = LoadDDS(path, m_Width, m_Height);
}

Texture::~Texture() {
  if (m_RendererID == 0) return;
  GL_CALL(glDeleteTextures(1, &m_RendererID));
  GLState::ForgetTexture(m_RendererID);
}

void Texture::Bind(unsigned int slot) const {
  GLState::ActiveTexture(slot);
  GLState::BindTexture2D(m_RendererID);
}

void Texture::Unbind() const { GLState::BindTexture2D(0); }

void Texture::DrawInspector() {
  ImGui::PushTextWrapPos(0.0f);
  ImGui::Text("Texture Name:");
  ImGui::Text("%s", m_Name.c_str());
  ImGui::Separator();
  ImGui::Text("Texture Path:");
  ImGui::Text("%s", m_FilePath.c_str());
  ImGui::Separator();
  ImGui::Text("Texture Dimension:");
  ImGui::Text("%d x %d", m_Width, m_Height);
  ImGui::Separator();
  ImGui::PopTextWrapPos();
  if (m_Width <= 0) return;
  float width = ImGui::GetWindowWidth() * 0.95f;
  float height = width * float(m_Height) / float(m_Width);
  ImGui::Image(reinterpret_cast<ImTextureID>(uintptr_t(m_RendererID)), ImVec2(width, height),
               ImVec2(0, 0), ImVec2(1, 1), ImVec4(1, 1, 1, 1), ImVec4(0, 0, 0, 0));
}
