/*
 * Checks the two-line material text and the RenderManager caches that hand out materials, shaders,
 * meshes and textures by key. A material travels from text to mesh and shader pointers and back to
 * text through Save. Since cached objects are shared, the tests compare pointers to tell a cache
 * hit from a new object. Failed texture and material loads return null and leave a message, which
 * is looked for in captured output or in the console log.
 */
#include <gtest/gtest.h>

#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "system/debugconsole.h"
#include "platform/files.h"
#include "support/renderscene.h"
#include "support/teststate.h"

TEST(MaterialText, WritesAndReadsTheTwoLines) {
  std::string text = Material::FormatText({0.25f, 1.0f}, "Resource Files\\Shaders\\simpleshader.sha");
  EXPECT_EQ(text,
            "  Mesh UV = {0.250000, 1.000000}\n"
            "  Shader Path = Resource Files\\Shaders\\simpleshader.sha\n");
  vec2 uv;
  std::string shaderPath, error;
  // Parsed with CRLF line ends, the form Save writes in a later test. The exact path comparison
  // below also proves that no carriage return stays on the end of the path.
  ASSERT_TRUE(Material::ParseText(Platform::ToCrlf(text), uv, shaderPath, error)) << error;
  EXPECT_FLOAT_EQ(uv.x, 0.25f);
  EXPECT_FLOAT_EQ(uv.y, 1.0f);
  EXPECT_EQ(shaderPath, "Resource Files\\Shaders\\simpleshader.sha");

  const char* malformed[] = {
      "",
      "  Mesh UV = {0.5, 1}\n",                        // one line
      "  Mesh UV\n  Shader Path = a.sha\n",             // too short for its value
      "  Mesh UV = {x, 1}\n  Shader Path = a.sha\n",    // not a number
      "  Mesh UV = {0.5 1}\n  Shader Path = a.sha\n",   // no comma
      "  Mesh UV = {0.5, 1}\n  Shader Path = \n",       // no path
  };
  for (const char* bad : malformed) {
    EXPECT_FALSE(Material::ParseText(bad, uv, shaderPath, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(RenderScene, MaterialsLoadOnceAndSaveWhatTheyHold) {
  Material* first = RenderManager::LoadMaterial("Resource Files\\Materials\\Default.mtl");
  EXPECT_EQ(first, RenderManager::defaultMaterial);
  // The second load of the same path must give the object already held, not a second copy.
  EXPECT_EQ(RenderManager::LoadMaterial("Resource Files\\Materials\\Default.mtl"), first);
  // The name is the file name without its folder and extension.
  EXPECT_EQ(first->name, "Default");
  ASSERT_NE(first->mesh, nullptr);
  EXPECT_FLOAT_EQ(first->mesh->GetUV().x, 1.0f);
  EXPECT_EQ(first->shader, RenderManager::defaultShader);
  EXPECT_EQ(RenderManager::GetMaterial("None"), nullptr);
  EXPECT_EQ(RenderManager::GetMaterial("Resource Files\\Materials\\Never.mtl"), nullptr);

  // A material without a shader saves "None" and reads back without one.
  Material* saved = RenderManager::CreateMaterial("elsewhere\\RenderTestSaved.mtl",
                                                  RenderManager::GetMesh({0.5f, 1.0f}), "None");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->shader, nullptr);
  ASSERT_TRUE(EnterTestFolder());  // materials save at a fixed relative path
  ASSERT_TRUE(Platform::CreateDirectories("Resource Files\\Materials"));
  // Only the name decides where the file goes: the material was created under "elsewhere" but is
  // written to Resource Files\\Materials.
  ASSERT_TRUE(saved->Save());
  const std::string path = "Resource Files\\Materials\\RenderTestSaved.mtl";
  std::string text;
  ASSERT_TRUE(Platform::ReadFile(path, text));
  EXPECT_EQ(text, "  Mesh UV = {0.500000, 1.000000}\r\n  Shader Path = None\r\n");
  // This path differs from the key the material was created with, so the cache cannot answer with
  // the saved object and the file itself is read.
  Material* reread = RenderManager::LoadMaterial(path);
  ASSERT_NE(reread, nullptr);
  // 0.5 survives the six printed decimals exactly, so the reread extent finds the same cached
  // mesh.
  EXPECT_EQ(reread->mesh, saved->mesh);
  EXPECT_EQ(reread->shader, nullptr);
  std::remove(Platform::NativePath(path).c_str());

  testing::internal::CaptureStdout();
  EXPECT_EQ(RenderManager::LoadMaterial("Resource Files\\Materials\\Missing.mtl"), nullptr);
  std::string output = testing::internal::GetCapturedStdout();
  EXPECT_NE(output.find("Missing.mtl cannot be read"), std::string::npos);
}

TEST_F(RenderScene, CachesFindResourcesByExactKey) {
  Shader* shader = RenderManager::GetShader("Resource Files\\Shaders\\fontShader.sha");
  EXPECT_EQ(RenderManager::GetShader("Resource Files\\Shaders\\fontShader.sha"), shader);
  // Keys are compared as text: forward slashes make another key and so another shader, even for
  // the same file.
  EXPECT_NE(RenderManager::GetShader("Resource Files/Shaders/fontShader.sha"), shader);

  Mesh* mesh = RenderManager::GetMesh({0.5f, 1.0f});
  EXPECT_EQ(RenderManager::GetMesh({0.5f, 1.0f}), mesh);
  // Floats just above 0.5 lie about 0.00000006 apart, so this literal is a different value, and
  // the mesh key allows no tolerance.
  EXPECT_NE(RenderManager::GetMesh({0.5000001f, 1.0f}), mesh);
  const std::vector<MeshVertex>& v = mesh->GetVertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[0].x, -0.5f);
  // The extent asked for shows in the corners: u reaches 0.5 at corner 1, v reaches 1 at corner 2,
  // and u is back at 0 at corner 3.
  EXPECT_FLOAT_EQ(v[1].u, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  EXPECT_FLOAT_EQ(v[3].u, 0.0f);
  EXPECT_EQ(mesh->GetIndices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));

  EXPECT_EQ(RenderManager::GetTextureOrNone("None"), nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(RenderManager::GetTexture("None"), nullptr);  // refused, not fatal
  EXPECT_NE(testing::internal::GetCapturedStdout().find("None failed to open"), std::string::npos);
}

TEST(MeshBuilder, CountsVerticesAndBuildsFanIndices) {
  Graphics::StartMesh();
  Graphics::AddVertex(1, 2, 3, 4);
  // The builder is static and keeps its vertices between uses; a count of 1 here relies on
  // StartMesh having dropped whatever was added earlier.
  EXPECT_EQ(Graphics::MeshBuilderVertexCount(), 1);
  // A fan of n vertices has n - 2 triangles that share vertex 0: three give one triangle, the four
  // of the quad above give 0, 1, 2 and 0, 2, 3, and two give none.
  EXPECT_EQ(Mesh::BuildFanIndices(3), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_TRUE(Mesh::BuildFanIndices(2).empty());
}

TEST_F(RenderScene, AMissingTextureIsReadAndReportedOnceHoweverOftenItIsLookedUp) {
  const std::string path = "Resource Files\\Textures\\no_such_texture.dds";
  // The log is global and may already hold entries, so only those from this index on are counted.
  const size_t before = debugConsoleLog.size();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RenderManager::GetTexture(path), nullptr);
  size_t reports = 0;
  for (size_t i = before; i < debugConsoleLog.size(); ++i)
    reports += debugConsoleLog[i].find("no_such_texture") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1u);
  // An explicit load (a new resource scan) tries the file again.
  EXPECT_EQ(RenderManager::LoadTexture(path), nullptr);
  EXPECT_GT(debugConsoleLog.size() - before, reports);
}
