// The collision pass with its broad phase finds exactly what testing every pair finds: the same
// records, reaching the same components in the same order, over steps in which bodies respond.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "objects/objectregistry.h"
#include "physics/broadphase.h"
#include "physics/linecollider.h"
#include "physics/pointcollider.h"
#include "physics/polygoncollider.h"
#include "physics/rectcollider.h"
#include "physicsworld.h"
#include "system/programstate.h"

namespace {

// The pass as it was before the broad phase: every pair of every group, in list order.
Collider* ReferenceCollider(GameObject* object) {
  // Reads the active and enabled flags afresh at each call, so an object that a handler switches
  // off drops out of the pairs still to come. A row's own collider is fetched once, though, so it
  // stays in its row to the end.
  if (object == nullptr || !object->isActive) return nullptr;
  Collider* collider = object->GetComponent<Collider>();
  return collider != nullptr && collider->enabled ? collider : nullptr;
}

// Sets the order that the other pass is held to: first the pairs of two different lists, then the
// lists tested against themselves, each by rising index.
void AllPairsPass() {
  for (size_t p = 0; p < CollisionGroupPairs.size(); ++p) {
    std::vector<GameObject*>& own = *CollisionGroupPairs[p].own;
    std::vector<GameObject*>& other = *CollisionGroupPairs[p].other;
    // The count is fixed before the loop, so objects appended by a handler get no row of their own
    // in this pass; the second test against size() ends the loop if the list shrinks instead.
    const size_t ownCount = own.size();
    for (size_t a = 0; a < ownCount && a < own.size(); ++a) {
      Collider* first = ReferenceCollider(own[a]);
      if (first == nullptr) continue;
      // Taken anew for each row: an object appended to this list during one row is first met by
      // the next one.
      const size_t otherCount = other.size();
      for (size_t b = 0; b < otherCount && b < other.size(); ++b) {
        Collider* second = ReferenceCollider(other[b]);
        if (second != nullptr) first->CheckCollision(second);
      }
    }
  }
  for (size_t g = 0; g < SameTagCollisionGroups.size(); ++g) {
    std::vector<GameObject*>& group = *SameTagCollisionGroups[g];
    // Each unordered pair comes up once: three objects give (0,1), (0,2), (1,2). Writing i + 1 <
    // size() rather than i < size() - 1 matters for an empty list, where the unsigned subtraction
    // would wrap round to a huge bound.
    for (size_t i = 0; i + 1 < group.size(); ++i) {
      Collider* first = ReferenceCollider(group[i]);
      if (first == nullptr) continue;
      for (size_t j = i + 1; j < group.size(); ++j) {
        Collider* second = ReferenceCollider(group[j]);
        if (second != nullptr) first->CheckCollision(second);
      }
    }
  }
}

const char* const kTags[] = {"Red", "Green", "Blue", "Grey"};

// A few hundred colliders of every shape, tags meeting tags and their own, fast and slow bodies,
// parents, inactive objects and disabled colliders.
void BuildScene(PhysicsWorld& world, unsigned seed, int count) {
  // One generator feeds every choice, so equal seed and count build equal scenes for both passes.
  // Adding, dropping or reordering a single draw changes everything made after it.
  std::mt19937 random(seed);
  auto real = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  auto whole = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<GameObject*> made;
  for (int i = 0; i < count; ++i) {
    const std::string name = "O" + std::to_string(i);
    const std::string tag = kTags[whole(0, 3)];
    std::vector<std::string> meets;
    // Each tag is picked with a chance of one in four, the object's own included, which is how
    // objects of one tag come to meet each other.
    for (const char* other : kTags)
      if (whole(0, 3) == 0) meets.push_back(other);
    const vec2 position{real(-400.0f, 400.0f), real(-400.0f, 400.0f)};
    const vec2 size{real(2.0f, 60.0f), real(2.0f, 60.0f)};
    // Twenty equal chances: 0-8 a box, 9-13 a circle, 14-15 a polygon, 16-17 a rect, 18 a line and
    // 19 a point.
    const int shape = whole(0, 19);
    GameObject* object = nullptr;
    if (shape < 9) {
      object = world.MakeBox(name, tag, position, size, meets);
    } else if (shape < 14) {
      object = world.MakeCircle(name, tag, position, size.x, meets);
    } else {
      object = world.MakeObject(name, tag, position);
      object->transform.SetScale(size);
      object->transform.SetRotation(real(0.0f, 90.0f));
      object->transform.UpdateWorldMatrix();
      Collider* collider = nullptr;
      if (shape < 16) {
        PolygonCollider* polygon = object->AddComponent<PolygonCollider>();
        polygon->UpdateBounds();
        collider = polygon;
      } else if (shape < 18) {
        RectCollider* rect = object->AddComponent<RectCollider>();
        rect->UpdateBounds();
        collider = rect;
      } else if (shape < 19) {
        LineCollider* line = object->AddComponent<LineCollider>();
        line->SetPoints(position, position + vec2{real(-80.0f, 80.0f), real(-80.0f, 80.0f)});
        collider = line;
      } else {
        PointCollider* point = object->AddComponent<PointCollider>();
        point->point = position;
        collider = point;
      }
      // MakeBox and MakeCircle were handed the tags to meet; a collider added by hand gets them
      // here.
      for (const std::string& t : meets) collider->tags.emplace_back(t);
    }
    // About three in ten of the boxes and circles get a body; the other shapes have none. The draw
    // stands before the shape test, so it is used up for every shape.
    if (whole(0, 9) < 3 && (shape < 14)) {
      // Some fast enough to pass through a small box within one step.
      const float speed = whole(0, 3) == 0 ? 6000.0f : 300.0f;
      // At 1/60 s a step, 6000 units per second is up to 100 units along an axis, more than the
      // largest size of 60, while 300 is only 5.
      RigidBody2D* body = world.AddBody(object, whole(0, 1) == 1, 1.0f, 0.2f, 0.5f,
                                        vec2{10000.0f, 10000.0f});
      body->velocity = vec2{real(-speed, speed), real(-speed, speed)};
    }
    object->collider->isTrigger = whole(0, 9) == 0;
    if (whole(0, 19) == 0) object->collider->enabled = false;
    world.AddRecorder(object);
    // The parent is picked among objects made earlier, before this one joins the list, so no
    // object can become its own ancestor. The empty check comes first because the range 0 to size
    // - 1 needs at least one entry.
    if (!made.empty() && whole(0, 9) == 0) world.Parent(made[size_t(whole(0, int(made.size()) - 1))], object);
    made.push_back(object);
  }
  // Done once all parents are set. Switching off an object also switches off what hangs below it,
  // so more than one in 25 may end up inactive.
  for (GameObject* object : made)
    if (whole(0, 24) == 0) object->SetActive(false, true);
}

// Names stand in for pointers, since the two runs compared build separate worlds at different
// addresses. Floats keep six significant digits, so a smaller difference between the passes does
// not show.
std::string Describe(const CollisionRecorder::Entry& e) {
  char line[512];
  const EdgeCollisionInfo& r = e.record;
  std::snprintf(line, sizeof line, "%s %s>%s o%d t%d c(%.6g,%.6g) n(%.6g,%.6g) toi%.6g e%d %d/%d v(%.6g,%.6g)",
                e.receiver.c_str(), e.self->owner->name.c_str(), e.other->owner->name.c_str(),
                int(r.overlap), int(r.trigger), r.contact.x, r.contact.y, r.normal.x, r.normal.y,
                r.timeOfImpact, int(e.isEdge), int(r.selfEdge), int(r.otherEdge), e.bodyVelocity.x,
                e.bodyVelocity.y);
  return line;
}

// Three level steps of the scene with the given pass; every record each receiver got, in order.
std::vector<std::string> RunScene(unsigned seed, int count, void (*pass)()) {
  // Everything but the pass is the same for both runs: a fresh world from the same seed, then
  // Update, forces, the pass and LateUpdate in each step.
  PhysicsWorld world;
  BuildScene(world, seed, count);
  world.InitAll();
  std::vector<std::string> seen;
  for (int step = 0; step < 3; ++step) {
    for (GameObject* root : world.roots) root->Update();
    ForceManager::Update();
    pass();
    for (GameObject* root : world.roots) root->LateUpdate();
    for (const CollisionRecorder::Entry& entry : CollisionRecorder::log) seen.push_back(Describe(entry));
    // Marks the end of a step, so a record that slips into a neighbouring step shows up as a
    // difference even if the records read the same.
    seen.push_back("-- step");
    CollisionRecorder::log.clear();
  }
  return seen;
}

// Many steps of the scene with the given pass, changing it between steps the same way for
// either pass: still objects nudged inside and moved out of where they stood, objects switched
// off and on, new ones joining their tag lists and old ones deleted; once a large share moves.
std::vector<std::string> RunChangingScene(unsigned seed, int count, void (*pass)()) {
  PhysicsWorld world;
  BuildScene(world, seed, count);
  world.InitAll();
  // A generator apart from the one in BuildScene. What it draws depends on the number of roots and
  // on the values drawn, not on where bodies ended up, so both runs get the same changes.
  std::mt19937 random(seed * 7919u);
  auto real = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  auto whole = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<std::string> seen;
  for (int step = 0; step < 10; ++step) {
    const int share = step == 6 ? 2 : 20;  // one in `share` objects changes
    for (GameObject* root : world.roots) {
      if (whole(0, share - 1) != 0) continue;
      const vec2 at = root->transform.globalPosition;
      switch (whole(0, 3)) {
        case 0: root->transform.SetPosition(at + vec2{real(-0.5f, 0.5f), real(-0.5f, 0.5f)}); break;
        case 1: root->transform.SetPosition(at + vec2{real(-200.0f, 200.0f), real(-200.0f, 200.0f)}); break;
        case 2: root->SetActive(!root->isActive, true); break;
        default: root->transform.SetScale(root->transform.globalScale * real(0.5f, 1.5f)); break;
      }
    }
    for (int k = 0; k < 3; ++k) {
      const std::string tag = kTags[whole(0, 3)];
      std::vector<std::string> meets = {kTags[whole(0, 3)]};
      GameObject* added = world.MakeBox("N" + std::to_string(step) + "_" + std::to_string(k), tag,
                                        {real(-400.0f, 400.0f), real(-400.0f, 400.0f)},
                                        {real(2.0f, 60.0f), real(2.0f, 60.0f)}, meets);
      world.AddRecorder(added);
      // InitAll ran before the first step, so an object added later has to be initialised on its
      // own, after its recorder is in place.
      added->Init();
    }
    // Leaves at least ten roots, so the range for the draw is never empty. The pointer is erased
    // right after the deletion, before the loops below walk the roots again.
    if (world.roots.size() > 10) {
      const size_t gone = size_t(whole(0, int(world.roots.size()) - 1));
      GameObject::DeleteTree(world.roots[gone]);
      world.roots.erase(world.roots.begin() + long(gone));
    }
    for (GameObject* root : world.roots) root->Update();
    ForceManager::Update();
    pass();
    for (GameObject* root : world.roots) root->LateUpdate();
    for (const CollisionRecorder::Entry& entry : CollisionRecorder::log) seen.push_back(Describe(entry));
    seen.push_back("-- step");
    // Entries point at colliders whose owners are read by Describe. They are turned into text and
    // dropped here, before the next step may delete those objects.
    CollisionRecorder::log.clear();
  }
  return seen;
}

// Sends a body (its own unless told another) off sideways at the first record about its own
// collider.
class Kicker : public Component {
 public:
  Component* Clone() override { return new Kicker(*this); }
  void OnCollide(CollisionInfo& info) override {
    // The flag makes the kick happen once: later records, the swept hit caused by the kick among
    // them, leave the velocity alone.
    if (kicked || info.self != owner->collider) return;
    kicked = true;
    GameObject* who = target != nullptr ? target : owner;
    // Whoever is sent off must carry a RigidBody2D, as the result is used unchecked.
    who->GetComponent<RigidBody2D>()->velocity = vec2{3000.0f, 0.0f};
  }
  bool kicked = false;
  GameObject* target = nullptr;
};

// Two runners; the first one's touch kicks a body of the other group towards the second runner.
std::vector<std::string> KickedThirdBody(void (*pass)()) {
  // First spans x -5 to 5 and Touching 3 to 13, so they overlap from the start. Kicked ends at x
  // 60 and Second begins at 95, a gap of 35. At rest they never meet; after the kick, 3000 / 60 =
  // 50 units of travel close it. A box worked out for Kicked before the first row would therefore
  // miss the hit in Second's row.
  PhysicsWorld world;
  GameObject* first = world.MakeBox("First", "Runner", {0, 0}, {10, 10}, {"Post"});
  world.MakeBox("Second", "Runner", {100, 300}, {10, 10}, {"Post"});
  world.MakeBox("Touching", "Post", {8, 0}, {10, 10});
  GameObject* kicked = world.MakeBox("Kicked", "Post", {55, 300}, {10, 10});
  world.AddBody(kicked, false, 1.0f, 0.0f, 0.0f, vec2{10000.0f, 10000.0f});
  auto* kicker = new Kicker();
  kicker->target = kicked;
  kicker->Attach(first, "class Kicker");
  first->components.push_back(kicker);
  for (GameObject* root : world.roots) world.AddRecorder(root);
  world.InitAll();
  pass();
  std::vector<std::string> seen;
  for (const CollisionRecorder::Entry& entry : CollisionRecorder::log) seen.push_back(Describe(entry));
  return seen;
}

// Here the runner kicks itself in the middle of its own row. Its right edge is at 5 and Ahead
// begins at 35, out of reach until the touch gives it 50 units of travel. Candidates gathered for
// the row while it stood still would leave Ahead out.
std::vector<std::string> KickedRow(void (*pass)()) {
  PhysicsWorld world;
  GameObject* runner = world.MakeBox("Runner", "Runner", {0, 0}, {10, 10}, {"Post"});
  world.AddBody(runner, false, 1.0f, 0.0f, 0.0f, vec2{10000.0f, 10000.0f});
  auto* kicker = new Kicker();
  kicker->Attach(runner, "class Kicker");
  runner->components.push_back(kicker);
  world.MakeBox("Touching", "Post", {8, 0}, {10, 10});
  world.MakeBox("Ahead", "Post", {40, 0}, {10, 10});  // 50 units away after the kick: in reach
  for (GameObject* root : world.roots) world.AddRecorder(root);
  world.InitAll();
  pass();
  std::vector<std::string> seen;
  for (const CollisionRecorder::Entry& entry : CollisionRecorder::log) seen.push_back(Describe(entry));
  return seen;
}

}  // namespace

// The count is checked on the reference run first; without it, two runs that both found nothing
// would pass as equal.
TEST(BroadPhase, AVelocityChangedByAHandlerReachesTheRestOfTheRow) {
  const std::vector<std::string> expected = KickedRow(AllPairsPass);
  ASSERT_EQ(expected.size(), 4u);  // both sides of the touch, then both sides of the swept hit
  EXPECT_EQ(KickedRow(CollisionPass), expected);
}

TEST(BroadPhase, AVelocityAHandlerGaveAnotherBodyReachesTheRowsAfter) {
  const std::vector<std::string> expected = KickedThirdBody(AllPairsPass);
  ASSERT_EQ(expected.size(), 4u);  // the touch, then the kicked body's swept hit on Second
  EXPECT_EQ(KickedThirdBody(CollisionPass), expected);
}

// Scenes grow from 200 objects for seed 1 to 450 for seed 6. Sizes are asserted before the loop
// because it indexes both lists by the length of one, and it stops at the first record that
// differs, since later ones may only follow from it.
TEST(BroadPhase, RandomScenesGiveTheRecordsAndOrderOfTheAllPairsPass) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    const int count = 150 + int(seed) * 50;
    const std::vector<std::string> expected = RunScene(seed, count, AllPairsPass);
    const std::vector<std::string> found = RunScene(seed, count, CollisionPass);
    EXPECT_GT(expected.size(), 100u);  // the scenes are crowded enough to mean something
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(found[i], expected[i]) << "record " << i;
  }
}

TEST(BroadPhase, ScenesChangingFromStepToStepGiveTheRecordsAndOrderOfTheAllPairsPass) {
  for (unsigned seed : {21u, 22u, 23u, 24u}) {
    SCOPED_TRACE(seed);
    // Gives 280, 360, 440 and 200 objects for seeds 21 to 24.
    const int count = 200 + int(seed % 4) * 80;
    const std::vector<std::string> expected = RunChangingScene(seed, count, AllPairsPass);
    const std::vector<std::string> found = RunChangingScene(seed, count, CollisionPass);
    EXPECT_GT(expected.size(), 300u);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(found[i], expected[i]) << "record " << i;
  }
}

// Queries answer with positions in the tag list. Box i is centred at x = 30 * i and 20 wide, so
// number 10 spans 290 to 310 and is alone in reach of nearTen: its neighbours end at 280 and begin
// at 320.
TEST(BroadPhase, StillBoxesKeepTheirCellsAndAMovedOneIsFoundWhereItIsNow) {
  PhysicsWorld world;
  std::vector<GameObject*> ground;
  for (int i = 0; i < 100; ++i)
    ground.push_back(world.MakeBox("G" + std::to_string(i), "Ground", {i * 30.0f, 0.0f}, {20, 20}));
  std::vector<GameObject*>& list = objectsByTag[Tag("Ground")];
  ASSERT_EQ(list.size(), 100u);
  BroadPhaseIndex index;
  std::vector<uint32_t> found;
  const BroadBox nearTen{{295.0f, -5.0f}, {305.0f, 5.0f}};
  const BroadBox farAway{{5000.0f, 5000.0f}, {5010.0f, 5010.0f}};
  index.Build(list, list.size());
  index.Query(true, nearTen, 0, found);
  EXPECT_EQ(found, std::vector<uint32_t>{10});
  EXPECT_EQ(index.StillGridBuilds(), 1u);

  // Nothing moved: the cells are kept. One box moves far: found there, and no longer here.
  index.Build(list, list.size());
  ground[10]->transform.SetPosition(5005.0f, 5005.0f);
  // Update runs between the move and Build, so that the collider has taken up its new place by the
  // time the index reads it.
  ground[10]->Update();
  index.Build(list, list.size());
  EXPECT_EQ(index.StillGridBuilds(), 1u);
  index.Query(true, farAway, 0, found);
  EXPECT_EQ(found, std::vector<uint32_t>{10});
  // The list still holds 10 from the query before, so the empty result also shows that Query does
  // not append to old answers.
  index.Query(true, nearTen, 0, found);
  EXPECT_TRUE(found.empty());

  // Most of them move: the kept grid is filed anew, and still answers right.
  for (GameObject* object : ground) {
    object->transform.SetPosition(object->transform.globalPosition + vec2{0.0f, 1000.0f});
    object->Update();
  }
  index.Build(list, list.size());
  EXPECT_EQ(index.StillGridBuilds(), 2u);
  // Box 10 went up from y 5005 with the rest, so its old column is empty at the new height, while
  // 11, centred at x = 330, is found there.
  index.Query(true, BroadBox{{295.0f, 995.0f}, {305.0f, 1005.0f}}, 0, found);
  EXPECT_EQ(found, std::vector<uint32_t>{});
  index.Query(true, BroadBox{{325.0f, 995.0f}, {335.0f, 1005.0f}}, 0, found);
  EXPECT_EQ(found, std::vector<uint32_t>{11});
}

// The bullet spans x -2 to 2 before the step and would span 198 to 202 after it; the wall spans 99
// to 101. Neither end position touches it, so only a box covering the whole path brings the two
// together.
TEST(BroadPhase, AFastBodyStillHitsAThinWallItWouldPassInOneStep) {
  PhysicsWorld world;
  GameObject* wall = world.MakeBox("Wall", "Wall", {100, 0}, {2, 200});
  for (int i = 0; i < 50; ++i) world.MakeBox("Far" + std::to_string(i), "Wall", {1000.0f + i * 40.0f, 0}, {20, 20});
  GameObject* bullet = world.MakeBox("Bullet", "Bullet", {0, 0}, {4, 4}, {"Wall"});
  RigidBody2D* body = world.AddBody(bullet, false, 1.0f, 0.0f, 0.0f, vec2{100000.0f, 100000.0f});
  body->velocity = vec2{12000.0f, 0.0f};  // 200 units in a step of 1/60 s
  // Only the wall records, so the single hit leaves one entry rather than one for each side. The
  // row of far boxes begins at x = 990, well beyond the bullet's reach.
  world.AddRecorder(wall);
  world.InitAll();
  CollisionPass();
  ASSERT_FALSE(CollisionRecorder::log.empty());
  EXPECT_EQ(CollisionRecorder::log[0].receiver, "Wall");
  // No overlap marks this as a hit found along the path, not a touch at the starting position.
  EXPECT_FALSE(CollisionRecorder::log[0].record.overlap);
  EXPECT_EQ(CollisionRecorder::log.size(), 1u);
}

TEST(BroadPhase, BoxesGrowByTheirStepAndUnboundedShapesMeetEverything) {
  PhysicsWorld world;
  GameObject* box = world.MakeBox("Box", "A", {0, 0}, {10, 10});
  RigidBody2D* body = world.AddBody(box, false, 1.0f, 0.0f, 0.0f, vec2{1000.0f, 1000.0f});
  // InitAll is not called in this test, so the collider is given its body by hand.
  box->collider->movable = body;
  body->velocity = vec2{600.0f, 0.0f};
  BroadBox swept;
  ASSERT_TRUE(SweptBroadBox(box->collider, swept));
  // The box stretches only the way it travels: the left edge stays at -5, the right one goes from
  // 5 to 15, as 600 / 60 = 10.
  EXPECT_NEAR(swept.min.x, -5.0f, 0.01f);
  EXPECT_NEAR(swept.max.x, 5.0f + 600.0f * fixedDeltaTime, 0.01f);
  GameObject* polygon = world.MakeObject("Polygon", "A", {0, 0});
  polygon->AddComponent<PolygonCollider>();
  // False means that no usable box exists and the collider has to be tested against everything.
  // This polygon was added without the UpdateBounds call that BuildScene makes.
  EXPECT_FALSE(SweptBroadBox(polygon->collider, swept));
  // Comparisons with NaN are false, so a box built from such a velocity could silently miss every
  // overlap; it has to count as unbounded instead.
  body->velocity = vec2{std::nanf(""), 0.0f};
  EXPECT_FALSE(SweptBroadBox(box->collider, swept));
}
