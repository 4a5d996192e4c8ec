#pragma once
#include <cstdint>
#include <string>

#include "graphics/dxtdecode.h"

// A GL texture from a DDS file. The file is checked when the texture is made (a refused file
// leaves IsLoaded false and RenderManager keeps no such texture); its texels reach GL on first
// use (a bind or GetID) and leave again at Release, so only what a scene draws takes memory.
class Texture {
 public:
  explicit Texture(const std::string& path);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  void Bind(unsigned int slot = 0) const;
  void Unbind() const;
  bool IsLoaded() const { return m_Loaded; }
  // Whether the texels are in GL now.
  bool IsResident() const { return m_RendererID != 0; }
  // Gives the texels back to GL; the next use uploads them again from the file.
  void Release();
  void DrawInspector();

  const std::string& GetFilePath() const { return m_FilePath; }
  const std::string& GetName() const { return m_Name; }
  int GetWidth() const { return m_Width; }
  int GetHeight() const { return m_Height; }
  // The GL name, uploading first when needed (0 when the file can no longer be read).
  uint32_t GetID() const;
  // Tells the texture that a draw is about to cover this share of the screen (1 = all of it).
  // One that is drawn large is uploaded decoded when it is not too big (see DDSDecodesAtLoad):
  // a software rasterizer samples plain texels at a fraction of the cost of compressed ones.
  void NoteScreenShare(float share) const {
    if (share >= kLargeScreenShare && m_RendererID == 0) m_DrawnLarge = true;
  }
  // The same for a texture already in GL, uploaded compressed while it was drawn small (an
  // earlier scene, a far first view): it is uploaded again decoded between frames
  // (RedecodeIfDrawnLarge), where no batch holds its GL name.
  void NoteLargeDrawAfterUpload() const;
  // Whether a large draw after the upload asked for a decoded upload not yet made.
  bool WantsRedecode() const { return m_RedecodeWanted; }
  // Makes that upload now; call between frames.
  void RedecodeIfDrawnLarge() const;
  // Whether any texture waits for that upload, so a frame without one walks no texture list.
  static bool AnyRedecodeWanted();
  bool IsDrawnLarge() const { return m_DrawnLarge; }
  // Tells the texture, before its upload, that a draw wants to know which of its texels are
  // opaque (GetOpaqueTexels); only a texture decoded because it is drawn large keeps that.
  // A small texture already in GL (decoded whatever its share) finds them now, from its file.
  void NoteOpacityWanted() const;
  // Whether NoteOpacityWanted would still do anything.
  bool MayWantOpacity() const { return !m_OpacityWanted; }
  // The cells that draw nothing, for a texture in GL decoded because it is drawn large.
  const ClearCells& GetClearCells() const { return m_ClearCells; }
  // Its fully opaque texels, for the same textures when asked for (none for the others).
  const OpaqueTexels& GetOpaqueTexels() const { return m_OpaqueTexels; }
  // The cells of those texels whose filtered samples are all opaque.
  const OpaqueCells& GetOpaqueCells() const { return m_OpaqueCells; }
  // Kept across a scene switch when the next scene names or draws it (see RenderManager).
  void MarkUsed(uint32_t generation) const { m_UsedGeneration = generation; }
  uint32_t UsedGeneration() const { return m_UsedGeneration; }

  static constexpr float kLargeScreenShare = 0.15f;
  // Uploading again costs a decode mid-level: only for what covers half the view (backdrops,
  // pictures), not a character that came close.
  static constexpr float kRedecodeScreenShare = 0.5f;

 private:
  void MakeResident() const;

  std::string m_FilePath;
  std::string m_Name;
  bool m_Loaded = false;
  // The GL copy is a cache of the file: filled and emptied behind const uses.
  mutable uint32_t m_RendererID = 0;
  mutable bool m_UploadFailed = false;  // reported once; tried again after a Release
  mutable bool m_DrawnLarge = false;  // decided before the upload; kept for the next one
  mutable bool m_OpacityWanted = false;  // the same
  mutable bool m_RedecodeWanted = false;
  mutable uint32_t m_UsedGeneration = 0;
  mutable ClearCells m_ClearCells;
  mutable OpaqueTexels m_OpaqueTexels;
  mutable OpaqueCells m_OpaqueCells;
  mutable int m_Width = 0;
  mutable int m_Height = 0;
};
