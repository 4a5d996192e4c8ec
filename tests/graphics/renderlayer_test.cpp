/*
 * Checks how objects are filed in the global RenderLayers list: layers sorted by id, and objects
 * in drawing order within each. Attaching a Renderer files the object under the layer ID it has at
 * that moment, and destroying the renderer takes it out again. The tests build small trees with
 * Make, change ids or hierarchy, and compare the resulting ids and names. TearDown empties the
 * list, because the next test would otherwise start with these layers.
 */
#include <gtest/gtest.h>

#include "components/renderer.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "objects/gameobject.h"

// Layer bookkeeping needs no GL: renderers are attached without a context and never drawn.
class RenderLayerTest : public testing::Test {
 protected:
  // Objects go before the layers because a dying renderer still removes its object from its layer.
  // Only roots are listed; DeleteTree takes their children along.
  void TearDown() override {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) GameObject::DeleteTree(*it);
    RenderManager::DestroyLayers();
  }
  GameObject* Make(const char* name, int layer, GameObject* parent = nullptr,
                   bool withRenderer = true) {
    GameObject* object = new GameObject(name);
    // The layer ID and the parent must be set before the Renderer is added, as adding it does the
    // filing.
    object->layerID = layer;
    if (parent) parent->transform.AddChild(object);
    if (withRenderer) object->AddComponent<Renderer>();
    // A child is left out because its root deletes it; listing it too would delete it twice.
    if (!parent) objects.push_back(object);
    return object;
  }
  std::vector<int> LayerIds() const {
    std::vector<int> ids;
    for (const RenderLayer& layer : RenderLayers) ids.push_back(layer.id);
    return ids;
  }
  std::vector<std::string> Names(int id) const {
    std::vector<std::string> names;
    // A layer that does not exist gives an empty list just like an empty one; LayerIds tells the
    // two apart.
    if (const RenderLayer* layer = RenderManager::FindLayer(id))
      for (GameObject* object : layer->objects) names.push_back(object->name);
    return names;
  }
  std::vector<GameObject*> objects;
};

TEST_F(RenderLayerTest, LayersCreatedByAttachingAreSortedAscending) {
  Make("three", 3);
  Make("one", 1);
  Make("two", 2);
  EXPECT_EQ(LayerIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Names(1), (std::vector<std::string>{"one"}));
}

TEST_F(RenderLayerTest, RemovalIsByIdentityNotByUIDOrName) {
  GameObject* a = Make("A", 7);
  GameObject* b = Make("B", 7);
  GameObject* twin = Make("A", 7);
  a->uID = b->uID = twin->uID = kInstanceRootUID;  // instance copies share one uID
  RenderLayer* layer = RenderManager::FindLayer(7);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->Remove(b));
  EXPECT_TRUE(layer->Remove(twin));  // same uID and name as A, yet A stays
  EXPECT_EQ(layer->objects, (std::vector<GameObject*>{a}));
  EXPECT_FALSE(layer->Remove(twin));

  // Destroying a renderer takes its own object out, even after the object's layer ID changed.
  GameObject* moved = Make("moved", 7);
  moved->layerID = 9;
  // Make adds the Renderer last, so back() is it. The list holds plain pointers, so the entry is
  // popped at once, or DeleteTree would meet a deleted component.
  delete moved->components.back();
  moved->components.pop_back();
  EXPECT_EQ(Names(7), (std::vector<std::string>{"A"}));
}

TEST_F(RenderLayerTest, TemplatesAreNeverFiled) {
  GameObject* prefab = new GameObject("template");
  // Set before the Renderer is attached, which is why this test does not use Make: there the
  // object would be filed before it became a template.
  prefab->uID = kTemplateUID;
  prefab->AddComponent<Renderer>();
  objects.push_back(prefab);
  EXPECT_TRUE(RenderLayers.empty());
}

TEST_F(RenderLayerTest, SceneSwitchKeepsLayers50And53Only) {
  Make("kept", 50);
  Make("kept too", 53);
  Make("gone", 7);
  RenderManager::ClearLayerObjectsForSceneSwitch();
  EXPECT_EQ(Names(50).size(), 1u);
  EXPECT_EQ(Names(53).size(), 1u);
  EXPECT_TRUE(Names(7).empty());
  // Layer 7 lost its objects but stays in the list.
  EXPECT_EQ(LayerIds(), (std::vector<int>{7, 50, 53}));
}

TEST_F(RenderLayerTest, SyncLayerOrderFilesTheSubtreeBeforeTheNextSameLayerObject) {
  // Has no renderer, so the root itself appears in no layer.
  GameObject* root = Make("root", 0, nullptr, false);
  GameObject* first = Make("first", 5, root);
  GameObject* moved = Make("moved", 5, root);
  Make("moved child", 5, moved);
  Make("other layer child", 6, moved);
  // The editor moves "moved" before "first" in the hierarchy.
  root->transform.InsertChild(moved, 0);
  RenderManager::SyncLayerOrder(moved);
  // Attaching had left the order first, moved, moved child. The moved object now goes in front of
  // "first" and brings its child along, while the child of layer 6 stays in its own layer.
  EXPECT_EQ(Names(5), (std::vector<std::string>{"moved", "moved child", "first"}));
  EXPECT_EQ(Names(6), (std::vector<std::string>{"other layer child"}));

  // A new layer ID with no layer yet gets a sorted new layer.
  moved->layerID = 4;
  // The old id is passed in because the object's layerID already says 4.
  RenderManager::RemoveObjectFromLayer(moved, 5);
  RenderManager::SyncLayerOrder(moved);
  // "moved child" is not here, since its own layerID is still 5.
  EXPECT_EQ(Names(4), (std::vector<std::string>{"moved"}));
  EXPECT_EQ(LayerIds().front(), 4);
  (void)first;
}

TEST_F(RenderLayerTest, SyncLayerOrderFilesObjectsBackWhenTheTargetWasNeverFiled) {
  GameObject* root = Make("root", 0, nullptr, false);
  GameObject* moved = Make("moved", 5, root);
  GameObject* unfiled = Make("unfiled", 5, root);
  // "unfiled" still follows "moved" in the hierarchy with the same layer ID, but there is no place
  // in the layer's list to insert before.
  RenderManager::RemoveObjectFromLayer(unfiled, 5);
  RenderManager::SyncLayerOrder(moved);
  // "moved" must not get lost for want of that place, and "unfiled" is not filed as a side effect.
  EXPECT_EQ(Names(5), (std::vector<std::string>{"moved"}));
}
