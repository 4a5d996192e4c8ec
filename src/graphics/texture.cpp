#include "graphics/texture.h"

#include <GL/glew.h>
#include <imgui.h>

#include <cstdint>

#include "graphics/dds.h"
#include "graphics/glcall.h"
#include "graphics/glstate.h"
#include "system/resourcestem.h"

namespace {
int redecodesWanted = 0;
}  // namespace

bool Texture::AnyRedecodeWanted() { return redecodesWanted > 0; }

Texture::Texture(const std::string& path) : m_FilePath(path), m_Name(ResourceStem(path)) {
  m_Loaded = CheckDDS(path, m_Width, m_Height);
}

Texture::~Texture() {
  if (m_RedecodeWanted) --redecodesWanted;
  Release();
}

void Texture::MakeResident() const {
  if (m_RendererID != 0 || !m_Loaded || m_UploadFailed) return;
  // The file was checked at start-up; one changed or removed since is reported by the load.
  int width = 0, height = 0;
  m_RendererID = LoadDDS(m_FilePath, width, height, m_DrawnLarge, &m_ClearCells,
                         m_OpacityWanted ? &m_OpaqueTexels : nullptr);
  if (m_RendererID == 0) {
    m_UploadFailed = true;
    return;
  }
  m_Width = width;
  m_Height = height;
  m_OpaqueCells = FindOpaqueCells(m_OpaqueTexels);
}

void Texture::Release() {
  m_UploadFailed = false;
  m_ClearCells = ClearCells{};
  m_OpaqueTexels = OpaqueTexels{};
  m_OpaqueCells = OpaqueCells{};
  if (m_RendererID == 0) return;
  GL_CALL(glDeleteTextures(1, &m_RendererID));
  GLState::ForgetTexture(m_RendererID);
  m_RendererID = 0;
}

void Texture::NoteOpacityWanted() const {
  if (m_OpacityWanted) return;
  m_OpacityWanted = true;
  // Uploaded before: a small one (decoded at any share) costs little to decode again; a larger
  // one gives its opacity at its next upload.
  if (m_RendererID == 0 || !DDSDecodesAtLoad(m_Width, m_Height)) return;
  m_OpaqueTexels = ReadOpaqueTexels(m_FilePath);
  m_OpaqueCells = FindOpaqueCells(m_OpaqueTexels);
}

void Texture::NoteLargeDrawAfterUpload() const {
  if (m_DrawnLarge || m_RendererID == 0) return;
  m_DrawnLarge = true;
  // Only one that stayed compressed for its size gains anything from the decode.
  m_RedecodeWanted = !DDSDecodesAtLoad(m_Width, m_Height) && DDSDecodesAtLoad(m_Width, m_Height, true);
  if (m_RedecodeWanted) ++redecodesWanted;
}

void Texture::RedecodeIfDrawnLarge() const {
  if (!m_RedecodeWanted) return;
  m_RedecodeWanted = false;
  --redecodesWanted;
  const_cast<Texture*>(this)->Release();
  m_OpacityWanted = true;  // drawn large: what it hides is worth knowing
  MakeResident();
}

uint32_t Texture::GetID() const {
  MakeResident();
  return m_RendererID;
}

void Texture::Bind(unsigned int slot) const {
  GLState::ActiveTexture(slot);
  MakeResident();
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
  ImGui::Image(reinterpret_cast<ImTextureID>(uintptr_t(GetID())), ImVec2(width, height),
               ImVec2(0, 0), ImVec2(1, 1), ImVec4(1, 1, 1, 1), ImVec4(0, 0, 0, 0));
}
