/*
 * Checks how FixedTransform holds chosen parts of an object's world transform while its parent or
 * the object itself changes. The fixture sets a starting transform, then feeds seven flag lines to
 * Deserialize, which picks the parts to hold. The tests change a transform, run LateUpdate and
 * compare the global values with the captured ones.
 */
#include "components/fixedtransform.h"

#include <gtest/gtest.h>

#include <sstream>

#include "objects/gameobject.h"

namespace {

struct Fixture {
  GameObject* parent = new GameObject("Parent");
  GameObject* object = new GameObject("Fixed");
  FixedTransform* fixed = nullptr;

  explicit Fixture(const std::string& flags, vec2 scale = {1, 1}) {
    parent->transform.AddChild(object);
    // Position and scale are set before the component is added and read, since these are the
    // values it later restores.
    object->transform.SetPosition(10.0f, 20.0f);
    object->transform.SetScale(scale);
    fixed = object->AddComponent<FixedTransform>();
    std::istringstream text(flags);
    fixed->Deserialize(text);
  }
  // The object is a child of the parent, so deleting the tree from the parent takes both.
  ~Fixture() { GameObject::DeleteTree(parent); }
};

TEST(FixedTransform, FixedXStaysWhileYFollowsTheParent) {
  Fixture f("1\n0\n0\n0\n0\n0\n1\n");
  // The last flag is set as well but adds no fixer: it only picks the side that the aspect ratio
  // goes by.
  ASSERT_EQ(f.fixed->fixers.size(), 1u);
  f.parent->transform.SetPosition(5.0f, 7.0f);
  f.parent->LateUpdate();
  // The parent's move of (5, 7) would bring the object to (15, 27); x is put back to 10 and y is
  // left.
  EXPECT_FLOAT_EQ(f.object->transform.globalPosition.x, 10.0f);
  EXPECT_FLOAT_EQ(f.object->transform.globalPosition.y, 27.0f);
}

TEST(FixedTransform, AspectRatioKeptByHeightOrWidth) {
  // The captured ratio is 2 / 1. With the last flag 0 the width 4 stays and the height becomes 4 /
  // 2 = 2; with 1 the height 3 stays and the width becomes 3 * 2 = 6.
  Fixture byHeight("0\n0\n0\n0\n0\n1\n0\n", {2, 1});
  byHeight.object->transform.SetScale(4.0f, 3.0f);
  byHeight.object->LateUpdate();
  EXPECT_FLOAT_EQ(byHeight.object->transform.globalScale.x, 4.0f);
  EXPECT_FLOAT_EQ(byHeight.object->transform.globalScale.y, 2.0f);

  Fixture byWidth("0\n0\n0\n0\n0\n1\n1\n", {2, 1});
  byWidth.object->transform.SetScale(4.0f, 3.0f);
  byWidth.object->LateUpdate();
  EXPECT_FLOAT_EQ(byWidth.object->transform.globalScale.x, 6.0f);
  EXPECT_FLOAT_EQ(byWidth.object->transform.globalScale.y, 3.0f);
}

TEST(FixedTransform, FlatCapturedScaleLeavesTheScaleAlone) {
  // A captured height of zero gives no ratio to divide by, so the new scale has to pass through
  // unchanged.
  Fixture f("0\n0\n0\n0\n0\n1\n0\n", {2, 0});
  f.object->transform.SetScale(4.0f, 3.0f);
  f.object->LateUpdate();
  EXPECT_FLOAT_EQ(f.object->transform.globalScale.x, 4.0f);
  EXPECT_FLOAT_EQ(f.object->transform.globalScale.y, 3.0f);
}

TEST(FixedTransform, RotationAndScaleAxesAndFixersChosenOnlyOnRead) {
  Fixture f("0\n0\n1\n0\n1\n0\n1\n", {2, 2});
  f.object->transform.SetRotation(45.0f);
  f.object->transform.SetScale(5.0f, 5.0f);
  f.object->LateUpdate();
  EXPECT_FLOAT_EQ(f.object->transform.globalRotation, 0.0f);
  EXPECT_FLOAT_EQ(f.object->transform.globalScale.x, 5.0f);
  EXPECT_FLOAT_EQ(f.object->transform.globalScale.y, 2.0f);

  f.fixed->fixXScale = true;  // an inspector toggle waits for the next read
  // The count stays at the two fixers chosen on reading, while Serialize below already writes the
  // new flag on its fourth line.
  EXPECT_EQ(f.fixed->fixers.size(), 2u);
  std::string text = f.fixed->Serialize();
  EXPECT_EQ(text, "class FixedTransform\n0\n0\n1\n1\n1\n0\n1\n");
}

}  // namespace
