/*
 * Exercises GameObject against the real global registry: numbering, copying, activation, deletion
 * order, lookup and the attaching of components. Tests build trees under objects made by the
 * fixture's Root helper, and RecordingComponent's shared journal or counters show which hooks ran.
 * Expected numbers are worked out from objectCount as read during the test, so they hold whatever
 * was registered earlier. TearDown deletes what is still in the roots list and checks the count,
 * so an object that a test deletes itself must also be taken off that list.
 */
#include "objects/gameobject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/renderer.h"
#include "components/environment/tilemaprenderer.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "gamefiles/levelobjects/poison.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/objectregistry.h"
#include "objects/recordingcomponent.h"
#include "physics/collider.h"
#include "components/editorcollider.h"

namespace {

class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is static, so lines from the previous test would still be in it.
    RecordingComponent::journal.clear();
    baseCount = objectCount;
  }
  void TearDown() override {
    // Roots go in reverse order of their entry in the list, so those added last, with the higher
    // numbers, leave first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) GameObject::DeleteTree(*it);
    EXPECT_EQ(objectCount, baseCount) << "a test leaked registered objects";
  }
  // Makes a registered object and hands it to TearDown. Use it for tree roots only: a child is
  // reached through DeleteTree on its root, and listing it here as well would delete it twice.
  GameObject* Root(const std::string& name) {
    roots.push_back(new GameObject(name));
    return roots.back();
  }
  uint64_t baseCount = 0;
  std::vector<GameObject*> roots;
};

TEST_F(GameObjectTest, OrdinaryAndEditorObjectsTakeTheirRanges) {
  GameObject* a = Root("A");
  GameObject* b = Root("B");
  // An ordinary object takes the count as it stood before its creation. With a count of 10, A gets
  // 10 and B gets 11.
  EXPECT_EQ(a->uID, baseCount);
  EXPECT_EQ(b->uID, baseCount + 1);
  EXPECT_EQ(a->layerID, 0);

  // Editor objects have their own counter, added to kEditorUIDBase, so they leave no gap in the
  // ordinary numbers. This one is not in roots and is deleted below by hand.
  const uint64_t editorBase = editorObjectCount;
  GameObject* editor = new GameObject("Gizmo", {0, 0}, 0, {1, 1}, true);
  EXPECT_EQ(editor->uID, kEditorUIDBase + editorBase);
  EXPECT_EQ(editor->layerID, 50);
  EXPECT_EQ(editor->registeredLayerID, 50);
  // Lookup by name passes over editor objects even while they are alive.
  EXPECT_EQ(GameObject::Find("Gizmo"), nullptr);
  GameObject::DeleteTree(editor);
  EXPECT_EQ(editorObjectCount, editorBase);

  // The highest number is given again after its object is gone.
  const uint64_t bID = b->uID;
  GameObject::DeleteTree(b);
  // b is the last entry, so this drops exactly the object just deleted.
  roots.pop_back();
  GameObject* c = Root("C");
  EXPECT_EQ(c->uID, bID);
}

TEST_F(GameObjectTest, CopiedTreesNumberDeepestFirst) {
  GameObject* root = Root("Root");
  GameObject* child = new GameObject("Child");
  GameObject* grandchild = new GameObject("Grandchild");
  root->transform.AddChild(child);
  child->transform.AddChild(grandchild);

  // Children are copied and numbered before their parent. If the count is 3 here, the grandchild
  // copy gets 3, the child copy 4 and the root copy 5.
  const uint64_t next = objectCount;
  GameObject* copy = GameObject::Instantiate(root);
  roots.push_back(copy);
  GameObject* childCopy = copy->transform.children.at(0)->owner;
  GameObject* grandchildCopy = childCopy->transform.children.at(0)->owner;
  EXPECT_EQ(grandchildCopy->uID, next);
  EXPECT_EQ(childCopy->uID, next + 1);
  EXPECT_EQ(copy->uID, next + 2);
  EXPECT_EQ(childCopy->name, "Child");

  GameObject* siblings = Root("Siblings");
  siblings->transform.AddChild(new GameObject("S1"));
  siblings->transform.AddChild(new GameObject("S2"));
  const uint64_t base = objectCount;
  GameObject* siblingsCopy = GameObject::Instantiate(siblings);
  roots.push_back(siblingsCopy);
  // Among siblings the list order holds: with a base of 9, S1 gets 9, S2 gets 10 and their parent
  // 11.
  EXPECT_EQ(siblingsCopy->transform.children[0]->owner->uID, base);
  EXPECT_EQ(siblingsCopy->transform.children[1]->owner->uID, base + 1);
  EXPECT_EQ(siblingsCopy->uID, base + 2);
}

TEST_F(GameObjectTest, TemplateAndInstanceCopiesStayUnregistered) {
  GameObject* root = Root("Spawned");
  root->AddComponent<RecordingComponent>("r");
  root->transform.AddChild(new GameObject("SpawnedChild"));
  const uint64_t before = objectCount;

  // In a template copy the child gets kTemplateUID just like the root, and the count moves neither
  // on creation nor on deletion.
  GameObject* templ = new GameObject(*root, true, false);
  EXPECT_EQ(templ->uID, kTemplateUID);
  EXPECT_EQ(templ->transform.children[0]->owner->uID, kTemplateUID);
  // Cloning copies attachCount, which is already 1 from the source. A value of 2 would mean
  // OnAttach had run again on the copy.
  EXPECT_EQ(static_cast<RecordingComponent*>(templ->components[0])->attachCount, 1)
      << "a template copy calls no OnAttach";
  EXPECT_EQ(objectCount, before);
  GameObject::DeleteTree(templ);
  EXPECT_EQ(objectCount, before);

  GameObject* instance = GameObject::InstantiateInstance(root);
  // Only the root of an instance gets the special number and stays uncounted. Its child takes the
  // next ordinary number, so the count rises by one until the tree is deleted.
  EXPECT_EQ(instance->uID, kInstanceRootUID);
  EXPECT_EQ(instance->transform.children[0]->owner->uID, before);  // descendants are ordinary
  // The cloned count of 1 plus one OnAttach call on the instance.
  EXPECT_EQ(static_cast<RecordingComponent*>(instance->components[0])->attachCount, 2);
  EXPECT_EQ(GameObject::Find("Spawned"), root);
  EXPECT_EQ(objectCount, before + 1);
  GameObject::DeleteTree(instance);
  EXPECT_EQ(objectCount, before);
}

TEST_F(GameObjectTest, CopiesCloneComponentsOntoTheNewObject) {
  GameObject* source = Root("Source");
  source->SetActive(false, true);
  source->AddComponent<RecordingComponent>("a");
  GameObject* copy = GameObject::Instantiate(source);
  roots.push_back(copy);
  ASSERT_EQ(copy->components.size(), 1u);
  Component* clone = copy->components[0];
  EXPECT_NE(clone, source->components[0]);
  EXPECT_EQ(clone->owner, copy);
  // The transform is a member of the object, so a clone still pointing at the source's transform
  // would move the wrong object.
  EXPECT_EQ(clone->transform, &copy->transform);
  EXPECT_EQ(clone->typeName, "class RecordingComponent");
  EXPECT_FALSE(copy->isActive);
  EXPECT_EQ(RecordingComponent::journal.back(), "a:OnAttach") << "inactive copies still attach";
}

// isActiveSelf keeps what the object itself was told, while isActive is the effective state that a
// parent's change also reaches.
TEST_F(GameObjectTest, SetActivePassesTheEffectiveFlagDown) {
  GameObject* parent = Root("Parent");
  GameObject* on = new GameObject("On");
  GameObject* off = new GameObject("Off");
  parent->transform.AddChild(on);
  parent->transform.AddChild(off);
  off->SetActive(false, true);

  parent->SetActive(false, true);
  EXPECT_FALSE(on->isActive);
  EXPECT_TRUE(on->isActiveSelf);
  EXPECT_FALSE(off->isActiveSelf);
  // Switching the parent back on revives the first child, whose own flag stayed true, but not the
  // second, whose own flag is false.
  parent->SetActive(true, true);
  EXPECT_TRUE(on->isActive);
  EXPECT_FALSE(off->isActive);

  parent->SetActive(false, true);
  // The parent is still inactive here and is not consulted, so the child ends up active beneath an
  // inactive parent.
  on->SetActive(true, true);
  EXPECT_TRUE(on->isActive) << "computed from the given value only";
}

TEST_F(GameObjectTest, DeleteTreeRemovesChildrenLastFirstThenComponents) {
  GameObject* root = Root("Root");
  // The test deletes this tree itself, so TearDown must not see it.
  roots.pop_back();
  root->AddComponent<RecordingComponent>("root1");
  root->AddComponent<OtherRecordingComponent>("root2");
  GameObject* first = new GameObject("First");
  first->AddComponent<RecordingComponent>("first");
  GameObject* firstChild = new GameObject("FirstChild");
  firstChild->AddComponent<RecordingComponent>("firstChild");
  first->transform.AddChild(firstChild);
  GameObject* second = new GameObject("Second");
  second->AddComponent<RecordingComponent>("second");
  root->transform.AddChild(first);
  root->transform.AddChild(second);
  // Drops the OnAttach lines written while building, leaving only the deletions to compare.
  RecordingComponent::journal.clear();

  GameObject::DeleteTree(root);
  // The second child goes before the first, and firstChild before the components of its parent.
  // The root's own components come last, the one added later first.
  EXPECT_EQ(RecordingComponent::journal,
            (std::vector<std::string>{"second:deleted", "firstChild:deleted", "first:deleted",
                                      "root2:deleted", "root1:deleted"}));
  EXPECT_EQ(GameObject::Find("First"), nullptr);
  // Passing null must simply return.
  GameObject::Destroy(nullptr);
}

TEST_F(GameObjectTest, RegistryFindsFirstRegisteredAndForgetsDeletedObjects) {
  GameObject* first = Root("Twin");
  GameObject* second = Root("Twin");
  EXPECT_EQ(GameObject::Find("Twin"), first);
  EXPECT_EQ(FindGameObject("Twin"), first);
  GameObject::DeleteTree(first);
  roots.erase(roots.begin());
  EXPECT_EQ(GameObject::Find("Twin"), second);
  // Names are matched with regard to case.
  EXPECT_EQ(GameObject::Find("twin"), nullptr);

  // This constructor takes its number from the caller and leaves objectCount alone. The increment
  // below is needed because deletion lowers the count again, which would otherwise end below
  // baseCount.
  GameObject* tagged = new GameObject("Manager", "UI Manager", objectCount, true, true, 0);
  ++objectCount;  // loaded objects are counted by their reader
  roots.push_back(tagged);
  EXPECT_EQ(GameObject::FindWithTag("UI Manager"), tagged);
  EXPECT_EQ(GameObject::FindWithTag("No Such Tag"), nullptr);
  bool known = false;
  // Creating an object with a tag must also leave that tag among the known ones.
  for (const Tag& tag : knownTags) known = known || tag.name == "UI Manager";
  EXPECT_TRUE(known);

  // The editor renames a tag in place; deleting the object still empties its old list.
  tagged->tag = "Renamed";
  GameObject::DeleteTree(tagged);
  roots.pop_back();
  EXPECT_EQ(GameObject::FindWithTag("UI Manager"), nullptr);
  EXPECT_FALSE(GameObject::Register(nullptr, false));
}

TEST_F(GameObjectTest, ObjectTaggedAllLeavesEveryList) {
  GameObject* odd = new GameObject("Odd", "All", objectCount, true, true, 0);
  ++objectCount;
  GameObject::DeleteTree(odd);
  // The pointer is dangling by now, so it is only compared and never followed.
  for (GameObject* object : objectsByTag[Tag("All")]) EXPECT_NE(object, odd);
}

TEST_F(GameObjectTest, PrefabObjectsAreNeverFiled) {
  const uint64_t before = objectCount;
  // Numbers from kTemplateUID upwards mark prefab objects, the root and an offset of 3 alike. They
  // are not counted, so there is no increment here, and the count is the same after deletion.
  GameObject* prefabRoot = new GameObject("PrefabRoot", "Player", kTemplateUID, true, true, 0);
  GameObject* prefabChild = new GameObject("PrefabChild", "None", kTemplateUID + 3, true, true, 0);
  EXPECT_EQ(GameObject::Find("PrefabRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("PrefabChild"), nullptr);
  delete prefabRoot;
  delete prefabChild;
  EXPECT_EQ(objectCount, before);
}

TEST_F(GameObjectTest, AddComponentRefusesSameTypeAndAttachesBeforeOnAttach) {
  GameObject* object = Root("Adder");
  RecordingComponent* first = object->AddComponent<RecordingComponent>("one");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->owner, object);
  EXPECT_EQ(first->transform, &object->transform);
  EXPECT_TRUE(first->enabled);
  // The name was captured inside OnAttach, which shows that Attach had filled in typeName before
  // the hook ran.
  EXPECT_EQ(first->typeNameAtAttach, "class RecordingComponent");
  // A refused component gives null, leaves the list as it was and does not call OnAttach on the
  // existing one.
  EXPECT_EQ(object->AddComponent<RecordingComponent>("two"), nullptr);
  EXPECT_EQ(object->components.size(), 1u);
  EXPECT_EQ(first->attachCount, 1);
  // A subclass is another type name, so it is accepted.
  EXPECT_NE(object->AddComponent<OtherRecordingComponent>("three"), nullptr);
  EXPECT_EQ(object->components.size(), 2u);

  // Attach a second time changes nothing.
  first->Attach(Root("Elsewhere"), "class Else");
  EXPECT_EQ(first->owner, object);
  EXPECT_EQ(first->typeName, "class RecordingComponent");
}

TEST_F(GameObjectTest, GetComponentMatchesDynamicTypesInListOrder) {
  GameObject* object = Root("Getter");
  EXPECT_EQ(object->GetComponent<Renderer>(), nullptr);
  TilemapRenderer* tilemap = object->AddComponent<TilemapRenderer>();
  Renderer* plain = object->AddComponent<Renderer>();
  ASSERT_NE(plain, nullptr) << "a subclass does not block its base";
  // Both components are Renderers, and the search returns the first match in the list, so the
  // subclass added earlier wins over the exact type.
  EXPECT_EQ(object->GetComponent<Renderer>(), tilemap);
  EXPECT_EQ(object->GetComponent<TilemapRenderer>(), tilemap);

  Player* player = object->AddComponent<Player>();
  // Being disabled does not hide a component from the search.
  player->enabled = false;
  EXPECT_EQ(object->GetComponent<Player>(), player);
  EXPECT_EQ(object->GetComponent<Character>(), static_cast<Character*>(player));

  GameObject* doors = Root("Doors");
  Poison* poison = doors->AddComponent<Poison>();
  doors->AddComponent<VineDoor>();
  // Asking for an interface works too, and again gives the earliest match.
  EXPECT_EQ(doors->GetComponent<TriggerableInterface>(), static_cast<TriggerableInterface*>(poison));

  // The editor list is not searched.
  GameObject* picked = Root("Picked");
  EditorCollider* editorOnly = picked->AddEditorComponent<EditorCollider>();
  ASSERT_NE(editorOnly, nullptr);
  EXPECT_EQ(editorOnly->owner, picked);
  EXPECT_EQ(picked->GetComponent<EditorCollider>(), nullptr);
  EXPECT_EQ(picked->GetComponent<Collider>(), nullptr);
  // The editor list has its own lookup, with the same matching of base classes, and its own check
  // for duplicates.
  EXPECT_EQ(picked->GetEditorComponent<EditorCollider>(), editorOnly);
  EXPECT_EQ(picked->GetEditorComponent<Collider>(), editorOnly);
  EXPECT_EQ(picked->AddEditorComponent<EditorCollider>(), nullptr);
  EXPECT_EQ(picked->editorComponents.size(), 1u);
  // The ordinary list still takes one.
  EXPECT_NE(picked->AddComponent<EditorCollider>(), nullptr);
}

// Notes how long both lists were when its OnAttach ran.
class AttachProbe : public Component {
 public:
  static constexpr const char* TypeName = "class AttachProbe";
  // Neither test can produce a length of 99, so the value shows up as a failure if OnAttach never
  // ran.
  size_t componentsAtAttach = 99;
  size_t editorComponentsAtAttach = 99;
  Component* Clone() override { return new AttachProbe(*this); }
  void OnAttach() override {
    componentsAtAttach = owner->components.size();
    editorComponentsAtAttach = owner->editorComponents.size();
  }
};

TEST_F(GameObjectTest, EditorComponentsAttachBeforeJoiningTheList) {
  GameObject* object = Root("Probed");
  // An ordinary component is already in its list when OnAttach runs, while an editor component is
  // not. A hook that looks for itself through its owner therefore works only in the first case.
  EXPECT_EQ(object->AddEditorComponent<AttachProbe>()->editorComponentsAtAttach, 0u);
  EXPECT_EQ(object->AddComponent<AttachProbe>()->componentsAtAttach, 1u);
}

}  // namespace
