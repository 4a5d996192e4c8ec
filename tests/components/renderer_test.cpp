/*
 * Checks how a renderer saves and loads its values and how it follows its object when cloned.
 * Materials and textures are stored as paths and resolved back to the loaded objects, so the tests
 * compare pointers.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "components/renderer.h"
#include "graphics/material.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/renderscene.h"

TEST_F(RenderScene, RendererSavesAndLoadsItsValues) {
  Texture* sheet = RenderManager::GetTexture("Resource Files\\Textures\\Test\\sheet_4x2.dds");
  GameObject* object = AddQuad("saved", 0, {0, 0}, {1, 1}, {0.25f, 0.5f, 0.75f, 1}, sheet);
  object->renderer->uvOffset_ = {0.25f, 1.0f};
  // Visibility has no line in the saved text, so hiding the original must not hide the copy that
  // loads it.
  object->renderer->visible_ = false;
  std::string saved = object->renderer->Serialize();
  EXPECT_EQ(saved,
            "class Renderer\nResource Files\\Materials\\Default.mtl\n"
            "Resource Files\\Textures\\Test\\sheet_4x2.dds\n0.250000 1.000000\n"
            "0.250000 0.500000 0.750000 1.000000\n");

  GameObject* copy = AddQuad("loaded", 0, {0, 0}, {1, 1}, {1, 1, 1, 1});
  std::istringstream in(saved.substr(saved.find('\n') + 1));
  EXPECT_TRUE(copy->renderer->Deserialize(in));
  // The path leads back to the same shared object, not to a second material with equal contents.
  EXPECT_EQ(copy->renderer->material_, RenderManager::defaultMaterial);
  EXPECT_EQ(copy->renderer->texture_, sheet);
  EXPECT_FLOAT_EQ(copy->renderer->uvOffset_.y, 1.0f);
  EXPECT_FLOAT_EQ(copy->renderer->colour_.z, 0.75f);
  EXPECT_TRUE(copy->renderer->visible_);

  // "None" and materials never loaded read as none.
  std::istringstream none("None\nNone\n0 0\n1 1 1 1\n");
  EXPECT_TRUE(copy->renderer->Deserialize(none));
  EXPECT_EQ(copy->renderer->material_, nullptr);
  EXPECT_EQ(copy->renderer->texture_, nullptr);
  std::istringstream unknown("Resource Files\\Materials\\Never.mtl\nNone\n0 0\n1 1 1 1\n");
  // An unknown material is not a read error: Deserialize still succeeds and leaves the pointer
  // null.
  EXPECT_TRUE(copy->renderer->Deserialize(unknown));
  EXPECT_EQ(copy->renderer->material_, nullptr);
}

TEST_F(RenderScene, RendererClonesJoinTheirOwnObjectsLayer) {
  GameObject* original = AddQuad("original", 4, {0, 0}, {10, 10}, {1, 0, 0, 1});
  GameObject* copy = GameObject::Instantiate(original);
  objects.push_back(copy);
  RenderLayer* layer = RenderManager::FindLayer(4);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->objects.size(), 2u);
  // A plain member copy would still point at the original, so cloning has to set the owner anew.
  EXPECT_EQ(copy->renderer->owner, copy);
  EXPECT_FLOAT_EQ(copy->renderer->colour_.x, 1.0f);
}
