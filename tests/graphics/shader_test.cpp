/*
 * Checks how shader text is split into stages, how a resource's short name is cut from its path,
 * and what a Shader does with good, missing, broken and incomplete files. The parsing and name
 * tests work on plain strings. The others need a GL context first, because the Shader constructor
 * already reads, compiles and links. Problems show up as printed text and an unusable object, so
 * the tests capture standard output around the constructor and then ask IsUsable. The debug
 * console log is shared between tests, so it is cleared around its use.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "system/resourcestem.h"
#include "graphics/shader.h"
#include "system/debugconsole.h"
#include "support/gltestcontext.h"
#include "support/teststate.h"

TEST(ShaderSource, SplitsAtMarkerLines) {
  // Marker lines are consumed and CRLF endings become a plain LF. The marker naming no stage
  // vanishes too, so "line three" follows "line two" directly in the vertex text.
  ShaderSources s = Shader::ParseSource(
      "// dropped: before any marker\r\n"
      "#shader vertex\r\n"
      "line one\r\n"
      "line two\r\n"
      "#shader something else\n"  // names no stage: the vertex stage goes on
      "line three\n"
      "#shader fragment\n"
      "frag\n");
  EXPECT_EQ(s.vertex, "line one\nline two\nline three\n");
  EXPECT_EQ(s.fragment, "frag\n");
  EXPECT_EQ(s.geometry, "");

  // A marker naming two stages takes the first in the order vertex, fragment, geometry.
  ShaderSources both = Shader::ParseSource("#shader geometry fragment\nx\n");
  EXPECT_EQ(both.fragment, "x\n");
  EXPECT_EQ(both.geometry, "");
}

// A batch line counts when it comes first on its line, leading blanks allowed, and names a kind.
// Every row expects the bare "v" and "f" stages, so a batch line inside the vertex part must be
// taken out and not handed on as GLSL.
TEST(ShaderSource, ABatchLineMarksASpriteShaderAndGoesToNoStage) {
  struct Case {
    const char* text;
    bool spriteBatch;
  } cases[] = {
      {"#batch sprite\n#shader vertex\nv\n#shader fragment\nf\n", true},
      {"#shader vertex\nv\n  #batch sprite\r\n#shader fragment\nf\n", true},  // inside a stage too
      {"#batch\n#shader vertex\nv\n#shader fragment\nf\n", false},               // names no kind
      {"// not for the #batch sprite\n#shader vertex\nv\n#shader fragment\nf\n", false},
      {"#shader vertex\nv\n#shader fragment\nf\n", false},
  };
  for (const Case& c : cases) {
    ShaderSources s = Shader::ParseSource(c.text);
    EXPECT_EQ(s.spriteBatch, c.spriteBatch) << c.text;
    EXPECT_EQ(s.vertex, "v\n") << c.text;
    EXPECT_EQ(s.fragment, "f\n") << c.text;
  }
}

// Forward slashes do not separate folders here, so such a path keeps its folders in the stem. A
// dot in a folder name does not count: "a.b\\noext" gives the whole "noext", while "a.b.mtl" loses
// just its last extension.
TEST(ResourceStem, TakesTheTextAfterTheLastBackslashUpToTheLastDot) {
  struct Case {
    const char* path;
    const char* stem;
  } cases[] = {
      {"Resource Files\\Shaders\\simpleshader.sha", "simpleshader"},
      {"Resource Files/Shaders/ParticleShader.sha", "Resource Files/Shaders/ParticleShader"},
      {"Resource Files\\Textures\\default_texture.dds", "default_texture"},
      {"a.b\\noext", "noext"},
      {"plain", "plain"},
      {"x\\a.b.mtl", "a.b"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResourceStem(c.path), c.stem) << c.path;
}

TEST(Shader, EngineShadersCompileAndLink) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  const char* paths[] = {
      "Resource Files\\Shaders\\simpleshader.sha",       "Resource Files\\Shaders\\fontShader.sha",
      "Resource Files\\Shaders\\debugshader_circle.sha", "Resource Files\\Shaders\\debugshader_polygon.sha",
      "Resource Files/Shaders/ParticleShader.sha",       "Resource Files/Shaders/ParticleTrail.sha",
      "Resource Files\\Shaders\\healthbar.sha",
  };
  for (const char* path : paths) {
    testing::internal::CaptureStdout();
    Shader shader(path);
    // The capture ends before the checks, or a failure message from gtest would be swallowed with
    // the shader's output.
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(shader.IsUsable()) << path << "\n" << output;
    // Separate from IsUsable: a printed failure breaks the test even if the program still linked.
    EXPECT_EQ(output.find("Fail"), std::string::npos) << output;
  }
}

TEST(Shader, UnreadableOrBrokenFilesAreReportedAndUnusable) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  testing::internal::CaptureStdout();
  Shader missing("Resource Files\\Shaders\\no_such_file.sha");
  std::string output = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(missing.IsUsable());
  EXPECT_NE(output.find("Resource Files\\Shaders\\no_such_file.sha"), std::string::npos);
  EXPECT_EQ(missing.GetName(), "no_such_file");

  // The name nope is undeclared, so the GLSL compiler rejects the vertex stage.
  const std::string source = "#shader vertex\n#version 330 core\nvoid main() { gl_Position = nope; }\n";
  const std::string pathText = WriteTestFile("broken_test_shader.sha", source.data(), source.size());
  ASSERT_FALSE(pathText.empty());
  // Points into pathText, which must stay alive and unchanged while path is used.
  const char* path = pathText.c_str();
  testing::internal::CaptureStdout();
  Shader broken(path);
  output = testing::internal::GetCapturedStdout();
  std::remove(path);
  EXPECT_FALSE(broken.IsUsable());
  EXPECT_NE(output.find("Failed to compile vertex shader"), std::string::npos) << output;
  EXPECT_NE(output.find(path), std::string::npos);

  // Binding or setting uniforms of an unusable shader raises no GL error.
  broken.Bind();
  broken.SetUniform1f("u_Scale", 1.0f);
  broken.Unbind();
  // An error still pending from the failed compile would be returned here as well, so the
  // constructor must leave none behind.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// An empty file links as a program without stages on this driver: refused and said all the same.
TEST(Shader, AFileWithoutBothPartsIsReportedAndUnusable) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  const std::string fragmentOnly =
      "#shader fragment\n#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0); }\n";
  // Neither text has a vertex part, so both must give the same message.
  for (const std::string& source : {std::string(), fragmentOnly}) {
    const std::string path = WriteTestFile("parts.sha", source.data(), source.size());
    ASSERT_FALSE(path.empty());
    debugConsoleLog.clear();
    testing::internal::CaptureStdout();
    Shader shader(path);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(shader.IsUsable()) << source;
    EXPECT_NE(output.find("has no \"#shader vertex\" part"), std::string::npos) << output;
    // Fatal on purpose: calling back() on an empty log is undefined.
    ASSERT_FALSE(debugConsoleLog.empty());
    EXPECT_NE(debugConsoleLog.back().find(path), std::string::npos);
  }
  debugConsoleLog.clear();
}

TEST(Shader, WarnsOnceForAMissingUniform) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  Shader shader("Resource Files\\Shaders\\debugshader_polygon.sha");
  ASSERT_TRUE(shader.IsUsable());
  shader.Bind();
  testing::internal::CaptureStdout();
  EXPECT_EQ(shader.GetUniformLocation("u_Missing"), -1);
  EXPECT_EQ(shader.GetUniformLocation("u_Missing"), -1);
  EXPECT_GE(shader.GetUniformLocation("u_Color"), 0);
  std::string output = testing::internal::GetCapturedStdout();
  // The whole output is compared, so the second lookup of u_Missing and the lookup of the existing
  // u_Color must print nothing.
  EXPECT_EQ(output, "Warning: Uniform u_Missing doesn't exist.\n");
}
