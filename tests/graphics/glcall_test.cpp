/*
 * Checks the GL wrappers from the outside: a failing wrapped call prints one report and calls the
 * debug break handler, a layout sums what is pushed into a stride, and a vertex array takes up
 * offsets and an index buffer. The first and last tests open a small GL context before they touch
 * GL; the layout test needs none.
 */
#include <gtest/gtest.h>

#include "graphics/glcall.h"
#include "graphics/indexbuffer.h"
#include "graphics/vertexarray.h"
#include "graphics/vertexbuffer.h"
#include "graphics/vertexlayout.h"
#include "platform/debugger.h"
#include "support/gltestcontext.h"

namespace {

// At namespace scope because the handler takes no arguments and can report only through a global;
// the test sets it to 0 before installing the handler.
int failures = 0;
void CountFailure() { ++failures; }

}  // namespace

TEST(GLCall, ReportsTheFailedCallWithItsCodeAndDropsStaleErrors) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  failures = 0;
  Platform::SetDebugBreakHandler(CountFailure);

  testing::internal::CaptureStdout();
  GL_CALL(glBindVertexArray(987654));  // not a vertex array: GL_INVALID_OPERATION
  std::string report = testing::internal::GetCapturedStdout();
  EXPECT_EQ(failures, 1);
  EXPECT_NE(report.find("[OpenGL Error]\nError code: 0x0502\nIn file: "), std::string::npos);
  EXPECT_NE(report.find("\nFunction: glBindVertexArray(987654)\n"), std::string::npos);

  // An error left by an unwrapped call is drained, not blamed on the next wrapped one.
  glBindVertexArray(987654);
  testing::internal::CaptureStdout();
  GL_CALL(glBindVertexArray(0));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(failures, 1);
  Platform::SetDebugBreakHandler(nullptr);
}

TEST(VertexLayout, PushesFloatsAndSumsTheStride) {
  VertexLayout layout;
  layout.Push(2);
  layout.Push(2);
  // Each push adds two floats of 4 bytes: (2 + 2) * 4 = 16.
  EXPECT_EQ(layout.GetStride(), 16u);
  ASSERT_EQ(layout.GetAttributes().size(), 2u);
  EXPECT_EQ(layout.GetAttributes()[1].type, unsigned(GL_FLOAT));
  EXPECT_EQ(VertexAttribute::SizeOfType(GL_UNSIGNED_BYTE), 1u);
  EXPECT_EQ(VertexAttribute::SizeOfType(GL_UNSIGNED_INT), 4u);
}

TEST(VertexArray, AppliesLayoutOffsetsAndRecordsTheIndexBuffer) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  float vertices[16] = {};
  uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  // Built before the index buffer because GL keeps the element buffer binding in the bound vertex
  // array, where it is read back below.
  VertexArray array;
  VertexBuffer buffer(vertices, sizeof(vertices));
  IndexBuffer indexBuffer(indices, 6);
  VertexLayout layout;
  layout.Push(2);
  layout.Push(2);
  array.ApplyLayout(layout);

  void* offset = nullptr;
  glGetVertexAttribPointerv(1, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
  // Attribute 1 starts after the two floats of attribute 0: 2 * 4 = 8 bytes.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(offset), 8u);
  GLint stride = 0, elementBuffer = 0, indexBytes = 0;
  glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
  glGetBufferParameteriv(GL_ELEMENT_ARRAY_BUFFER, GL_BUFFER_SIZE, &indexBytes);
  EXPECT_EQ(stride, 16);
  EXPECT_EQ(GLuint(elementBuffer), indexBuffer.GetID());
  EXPECT_EQ(indexBytes, 24);
  EXPECT_EQ(indexBuffer.GetCount(), 6u);
}
