#include "objects/traversal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/gameobject.h"
#include "objects/recordingcomponent.h"
#include "physics/collider.h"

namespace {

using Journal = std::vector<std::string>;

// root(r) -> a(a1, a2) -> a-child(ac); root -> b(b)
class TraversalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = new GameObject("Root");
    a = new GameObject("A");
    aChild = new GameObject("AChild");
    b = new GameObject("B");
    root->AddComponent<RecordingComponent>("r");
    a->AddComponent<RecordingComponent>("a1");
    a->AddComponent<OtherRecordingComponent>("a2");
    aChild->AddComponent<RecordingComponent>("ac");
    b->AddComponent<RecordingComponent>("b");
    root->transform.AddChild(a);
    a->transform.AddChild(aChild);
    root->transform.AddChild(b);
    RecordingComponent::journal.clear();
  }
  void TearDown() override {
    showColliders = false;
    GameObject::DeleteTree(root);
  }
  GameObject* root = nullptr;
  GameObject* a = nullptr;
  GameObject* aChild = nullptr;
  GameObject* b = nullptr;
};

TEST_F(TraversalTest, VisitsDepthFirstComponentsBeforeChildren) {
  root->Init();
  EXPECT_EQ(RecordingComponent::journal,
            (Journal{"r:OnInit", "a1:OnInit", "a2:OnInit", "ac:OnInit", "b:OnInit"}));
}

TEST_F(TraversalTest, UpdatePassesStopAtInactiveAndSkipDisabled) {
  a->SetActive(false, true);
  aChild->SetActive(true, true);  // its own flag cannot bring it back under an inactive parent
  b->components[0]->enabled = false;
  root->Update();
  root->LateUpdate();
  root->EditorUpdate();
  EXPECT_EQ(RecordingComponent::journal, (Journal{"r:Update", "r:LateUpdate", "r:EditorUpdate",
                                                  "b:EditorUpdate"}));
}

TEST_F(TraversalTest, LifecyclePassesReachInactiveObjectsAndDisabledComponents) {
  a->SetActive(false, true);
  b->components[0]->enabled = false;
  const std::vector<std::pair<void (GameObject::*)(), std::string>> passes = {
      {&GameObject::Load, "OnLoad"},           {&GameObject::Init, "OnInit"},
      {&GameObject::Free, "OnFree"},           {&GameObject::Unload, "OnUnload"},
      {&GameObject::EditorInit, "EditorInit"}, {&GameObject::EditorFree, "EditorFree"},
      {&GameObject::EditorDraw, "EditorDraw"}, {&GameObject::TransformChanged, "OnInspectorChanged"},
  };
  for (const auto& [pass, hook] : passes) {
    RecordingComponent::journal.clear();
    (root->*pass)();
    EXPECT_EQ(RecordingComponent::journal,
              (Journal{"r:" + hook, "a1:" + hook, "a2:" + hook, "ac:" + hook, "b:" + hook}));
  }
}

// Adds a new child under its object on every Update.
class SpawningComponent : public Component {
 public:
  static constexpr const char* TypeName = "class SpawningComponent";
  Component* Clone() override { return new SpawningComponent(*this); }
  void Update() override {
    GameObject* spawned = new GameObject("Spawned");
    spawned->AddComponent<RecordingComponent>("spawned");
    owner->transform.AddChild(spawned);
    owner->AddComponent<OtherRecordingComponent>("late");
  }
};

Journal UpdatesOnly() {
  Journal updates;
  for (const std::string& entry : RecordingComponent::journal)
    if (entry.ends_with(":Update")) updates.push_back(entry);
  return updates;
}

TEST_F(TraversalTest, ObjectsAddedDuringAPassWaitForTheNextOne) {
  b->AddComponent<SpawningComponent>();
  RecordingComponent::journal.clear();
  root->Update();
  EXPECT_EQ(UpdatesOnly(), (Journal{"r:Update", "a1:Update", "a2:Update", "ac:Update", "b:Update"}));
  RecordingComponent::journal.clear();
  // Take the spawner out so it spawns no more; what it added is visited now.
  delete b->components[1];
  b->components.erase(b->components.begin() + 1);
  root->Update();
  EXPECT_EQ(UpdatesOnly(), (Journal{"r:Update", "a1:Update", "a2:Update", "ac:Update", "b:Update",
                                    "late:Update", "spawned:Update"}));
}

// Removes the components after itself, as a hook must not; the pass must stop, not overrun.
class ShrinkingComponent : public Component {
 public:
  static constexpr const char* TypeName = "class ShrinkingComponent";
  Component* Clone() override { return new ShrinkingComponent(*this); }
  void Update() override {
    while (owner->components.back() != this) {
      delete owner->components.back();
      owner->components.pop_back();
    }
  }
};

TEST_F(TraversalTest, ShrunkenListsEndThePassInsteadOfOverrunning) {
  GameObject* shrinking = new GameObject("Shrinking");
  shrinking->AddComponent<ShrinkingComponent>();
  shrinking->AddComponent<RecordingComponent>("gone");
  root->transform.AddChild(shrinking);
  RecordingComponent::journal.clear();
  root->Update();
  EXPECT_EQ(RecordingComponent::journal.back(), "gone:deleted");
  EXPECT_EQ(shrinking->components.size(), 1u);
}

TEST_F(TraversalTest, UpdateTransformsRefreshesWorldMatricesTopDown) {
  root->transform.SetPosition(10, 0);
  a->transform.SetLocalPosition(0, 5);
  aChild->transform.SetLocalPosition(1, 0);
  root->UpdateTransforms();
  const vec2 world = Mat3MulPoint(aChild->transform.worldMatrix, {0, 0});
  EXPECT_FLOAT_EQ(world.x, 11);
  EXPECT_FLOAT_EQ(world.y, 5);
}

}  // namespace

namespace {

// Counts Update calls the way a collider refreshing its world shape would see them.
class CountingCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class CountingCollider";
  int updates = 0;
  Component* Clone() override { return new CountingCollider(*this); }
  void Update() override { ++updates; }
};

TEST_F(TraversalTest, ShownCollidersAreRefreshedAgainAfterTheLateUpdate) {
  CountingCollider* collider = b->AddComponent<CountingCollider>();
  b->collider = collider;
  root->Update();
  root->LateUpdate();
  EXPECT_EQ(collider->updates, 1);
  showColliders = true;
  root->Update();
  root->LateUpdate();
  EXPECT_EQ(collider->updates, 3);
  a->SetActive(false, true);
  b->SetActive(false, true);
  root->LateUpdate();
  EXPECT_EQ(collider->updates, 3);
}

TEST_F(TraversalTest, EditorUpdateAlsoUpdatesEditorComponents) {
  RecordingComponent* editorOnly = new RecordingComponent("editor");
  editorOnly->Attach(b, RecordingComponent::TypeName);
  b->editorComponents.push_back(editorOnly);
  b->components[0]->enabled = false;
  root->EditorUpdate();
  EXPECT_EQ(RecordingComponent::journal,
            (Journal{"r:EditorUpdate", "a1:EditorUpdate", "a2:EditorUpdate", "ac:EditorUpdate",
                     "b:EditorUpdate", "editor:Update"}));
}

}  // namespace

namespace {

// A chain far deeper than any scene: every pass over it, its searches, its activation and its
// deletion run without recursion, and each object takes its parent's world matrix instead of
// walking the chain (a walk per object would be 5 * 10^9 steps here).
TEST(DeepTrees, EveryPassOverAHundredThousandLevelsEnds) {
  constexpr int kDepth = 100000;
  GameObject* root = new GameObject("Root");
  GameObject* deepest = root;
  for (int i = 0; i < kDepth; ++i) {
    GameObject* child = new GameObject("Link");
    // Linked by hand: Attach looks for a cycle up the chain, which would cost its depth each.
    child->transform.parent = &deepest->transform;
    deepest->transform.children.push_back(&child->transform);
    child->transform.localPosition = {1.0f, 0.0f};
    child->transform.RebuildMatrices();
    deepest = child;
  }
  deepest->AddComponent<RecordingComponent>("deepest");
  RecordingComponent::journal.clear();
  root->Update();
  root->LateUpdate();
  EXPECT_EQ(RecordingComponent::journal, (Journal{"deepest:Update", "deepest:LateUpdate"}));
  for (int pass = 0; pass < 2; ++pass) root->UpdateTransforms();
  EXPECT_EQ(deepest->transform.worldMatrix.m[0][2], static_cast<float>(kDepth));
  root->transform.SetPosition({5.0f, 0.0f});  // propagated down the whole chain
  root->UpdateTransforms();
  EXPECT_EQ(deepest->transform.worldMatrix.m[0][2], static_cast<float>(kDepth + 5));
  EXPECT_EQ(root->transform.FindByName("None such"), nullptr);
  EXPECT_EQ(root->transform.FindByUID(deepest->uID), &deepest->transform);
  root->SetActive(false, true);
  EXPECT_FALSE(deepest->isActive);
  GameObject::DeleteTree(root);
}

}  // namespace

namespace {

// A pass run again over an unchanged tree walks a flat copy of its order; it must visit what the
// walk by links visits, in the same order, also when a hook reshapes the tree on the way.
class ReshapingComponent : public Component {
 public:
  static constexpr const char* TypeName = "class ReshapingComponent";
  static inline bool armed = false;
  Component* Clone() override { return new ReshapingComponent(*this); }
  void Update() override {
    if (!armed) return;
    armed = false;
    // A new first sibling (the list shifts under the pass) and the next sibling gone.
    Transform* parent = owner->transform.parent;
    GameObject* front = new GameObject("Front");
    front->AddComponent<RecordingComponent>("front");
    parent->owner->transform.InsertChild(front, 0);
    for (size_t i = 0; i + 1 < parent->children.size(); ++i) {
      if (parent->children[i] != &owner->transform) continue;
      GameObject* next = parent->children[i + 1]->owner;
      parent->RemoveChild(&next->transform);
      GameObject::DeleteTree(next);
      break;
    }
  }
};

// root -> p(p) -> [q(q1, q2 off) -> [s(s)], inactive i(i) -> [j(j)], null slot, k (no components)],
//      -> m(reshaper, m) -> [n(n) -> [n2(n2)], o(o)], -> t(t) -> [u(u)]
GameObject* BuildMixedTree() {
  auto make = [](const char* label, GameObject* parent) {
    GameObject* object = new GameObject(label);
    if (label[0] != 'k') object->AddComponent<RecordingComponent>(label);
    if (parent) parent->transform.AddChild(object);
    return object;
  };
  GameObject* root = new GameObject("Root");
  GameObject* p = make("p", root);
  GameObject* q = make("q1", p);
  q->AddComponent<OtherRecordingComponent>("q2")->enabled = false;
  make("s", q);
  GameObject* i = make("i", p);
  make("j", i);
  i->SetActive(false, true);
  p->transform.children.push_back(nullptr);
  make("k", p);
  GameObject* m = new GameObject("m");
  m->AddComponent<ReshapingComponent>();
  m->AddComponent<RecordingComponent>("m");
  root->transform.AddChild(m);
  GameObject* n = make("n", m);
  make("n2", n);
  make("o", m);
  make("u", make("t", root));
  return root;
}

void DeleteMixedTree(GameObject* root) {
  for (Transform* child : root->transform.children) std::erase(child->children, nullptr);
  GameObject::DeleteTree(root);
}

Journal Passes(GameObject* root) {
  RecordingComponent::journal.clear();
  root->Update();
  root->LateUpdate();
  root->UpdateTransforms();
  root->Init();
  return RecordingComponent::journal;
}

TEST(TraversalOrder, AFlatOrderVisitsAsTheLinksDo) {
  GameObject* root = BuildMixedTree();
  RecordingComponent::journal.clear();
  root->Update();  // the first pass over this tree goes by links
  const Journal byLinks = RecordingComponent::journal;
  EXPECT_EQ(byLinks, (Journal{"p:Update", "q1:Update", "s:Update", "m:Update", "n:Update", "n2:Update",
                              "o:Update", "t:Update", "u:Update"}));
  const Journal first = Passes(root);
  for (int round = 0; round < 3; ++round) EXPECT_EQ(Passes(root), first) << "round " << round;
  DeleteMixedTree(root);
}

TEST(TraversalOrder, AFlatOrderReshapedByAHookGoesOnAsTheLinksWould) {
  // By links: the first pass over a new tree.
  GameObject* byLinks = BuildMixedTree();
  ReshapingComponent::armed = true;
  RecordingComponent::journal.clear();
  byLinks->Update();
  const Journal expected = RecordingComponent::journal;
  DeleteMixedTree(byLinks);
  // The list shifted by one under the pass: m comes up again, t is gone.
  EXPECT_EQ(expected, (Journal{"p:Update", "q1:Update", "s:Update", "front:OnAttach", "u:deleted", "t:deleted",
                               "m:Update", "n:Update", "n2:Update", "o:Update", "m:Update", "n:Update",
                               "n2:Update", "o:Update"}));

  GameObject* flat = BuildMixedTree();
  flat->Update();
  flat->Update();  // the second pass at the same state made the flat order
  ReshapingComponent::armed = true;
  RecordingComponent::journal.clear();
  flat->Update();
  EXPECT_EQ(RecordingComponent::journal, expected);
  ReshapingComponent::armed = false;
  DeleteMixedTree(flat);
}

// Carries only what has no step hook of its own: the step passes leave it unread.
class QuietComponent : public Component {
 public:
  static constexpr const char* TypeName = "class QuietComponent";
  Component* Clone() override { return new QuietComponent(*this); }
  void OnInit() override { RecordingComponent::journal.push_back("quiet:OnInit"); }
};

// Only a late update of its own.
class LateOnlyComponent : public Component {
 public:
  static constexpr const char* TypeName = "class LateOnlyComponent";
  Component* Clone() override { return new LateOnlyComponent(*this); }
  void LateUpdate() override { RecordingComponent::journal.push_back("late-only:LateUpdate"); }
};

// Gives the object `target` a recorder at its first Update.
class GivingComponent : public Component {
 public:
  static constexpr const char* TypeName = "class GivingComponent";
  static inline GameObject* target = nullptr;
  Component* Clone() override { return new GivingComponent(*this); }
  void Update() override {
    if (target) target->AddComponent<RecordingComponent>("given");
    target = nullptr;
  }
};

// Objects whose components have no step hook of their own, once the flat order of their tree is
// made: a component that comes to them later, by AddComponent from outside or from an earlier
// object's hook in the same pass, or pushed onto the list, is stepped like any other.
TEST(TraversalOrder, ComponentsComingToQuietObjectsAreStepped) {
  GameObject* root = new GameObject("Root");
  std::vector<GameObject*> quiet;
  for (int i = 0; i < 4; ++i) {
    quiet.push_back(new GameObject("Quiet"));
    quiet.back()->AddComponent<QuietComponent>();
    root->transform.AddChild(quiet.back());
  }
  quiet[3]->AddComponent<LateOnlyComponent>();
  GameObject* giver = new GameObject("Giver");
  giver->AddComponent<GivingComponent>();
  root->transform.InsertChild(giver, 1);  // before quiet[1]
  const auto step = [root] {
    RecordingComponent::journal.clear();
    root->Update();
    root->LateUpdate();
    return RecordingComponent::journal;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), Journal{"late-only:LateUpdate"}) << "round " << i;
  root->Init();  // the other passes still reach them
  EXPECT_EQ(RecordingComponent::journal, (Journal{"late-only:LateUpdate", "quiet:OnInit", "quiet:OnInit",
                                                  "quiet:OnInit", "quiet:OnInit"}));

  quiet[0]->AddComponent<RecordingComponent>("added");
  EXPECT_EQ(step(), (Journal{"added:Update", "added:LateUpdate", "late-only:LateUpdate"}));

  GivingComponent::target = quiet[1];
  step();
  EXPECT_EQ(step(), (Journal{"added:Update", "given:Update", "added:LateUpdate", "given:LateUpdate",
                             "late-only:LateUpdate"}));
  GivingComponent::target = quiet[2];
  const Journal sameStep = step();
  EXPECT_NE(std::find(sameStep.begin(), sameStep.end(), "given:Update"), sameStep.end());

  step();
  step();  // the order is made again without a change
  quiet[3]->components.push_back(new RecordingComponent("pushed"));  // no AddComponent
  const Journal pushed = step();
  EXPECT_NE(std::find(pushed.begin(), pushed.end(), "pushed:Update"), pushed.end());
  EXPECT_NE(std::find(pushed.begin(), pushed.end(), "pushed:LateUpdate"), pushed.end());
  GameObject::DeleteTree(root);
  RecordingComponent::journal.clear();
}

}  // namespace
