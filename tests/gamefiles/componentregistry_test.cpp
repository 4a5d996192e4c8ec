/*
 * Checks two views of the component types: the list from ComponentTypeList, kept in registration
 * order, and the global containers that RegisterComponentTypes fills in sorted order. The name and
 * short-name vectors share one index, so both must be sorted together, while the map leads from a
 * source file name to the full type name. The exact counts have to change along with the
 * registered types.
 */
#include "gamefiles/componentregistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ComponentRegistry, ListsAllClassesOnceInRegistrationOrder) {
  const auto& list = ComponentTypeList();
  ASSERT_EQ(list.size(), 118u);
  EXPECT_STREQ(list.front().typeName, "class Animator");
  EXPECT_STREQ(list[1].typeName, "class Renderer");
  EXPECT_STREQ(list[44].typeName, "class EditorCollider");
  EXPECT_STREQ(list.back().typeName, "class EnemyReturn");
  // A set of strings compares contents and drops duplicates, so it reaches 118 only if no type
  // name is listed twice.
  std::set<std::string> unique;
  int withRequirements = 0;
  for (const auto& info : list) {
    unique.insert(info.typeName);
    if (!info.requirements.empty()) ++withRequirements;
  }
  EXPECT_EQ(unique.size(), 118u);
  EXPECT_EQ(withRequirements, 38);
}

TEST(ComponentRegistry, SortsByteOrderAndKeepsListsParallel) {
  RegisterComponentTypes();
  ASSERT_EQ(componentTypeNames.size(), 118u);
  ASSERT_EQ(componentShortNames.size(), 118u);
  EXPECT_EQ(componentFileMap.size(), 118u);
  EXPECT_STREQ(componentShortNames[0], "AABBCollider");
  EXPECT_STREQ(componentShortNames[1], "AILineOfSight");
  EXPECT_STREQ(componentShortNames[2], "Animator");
  EXPECT_STREQ(componentShortNames[3], "BackgroundButterfliesManager");
  EXPECT_STREQ(componentShortNames[116], "Weapon");
  EXPECT_STREQ(componentShortNames[117], "WeightSwitch");
  for (size_t i = 0; i < componentTypeNames.size(); ++i) {
    EXPECT_EQ(std::string(componentTypeNames[i]), std::string("class ") + componentShortNames[i]);
    // Neighbours must compare strictly less, which rules out equal names as well as wrong order.
    if (i > 0) EXPECT_TRUE(CompareTypeNames(componentShortNames[i - 1], componentShortNames[i]));
  }
  // Upper case sorts before lower case.
  EXPECT_TRUE(CompareTypeNames("NPC", "NextLevelArea"));
  // A name that is a prefix of another sorts first, and equal names are not less than each other,
  // as std::sort demands of its comparison.
  EXPECT_TRUE(CompareTypeNames("Ab", "Abc"));
  EXPECT_FALSE(CompareTypeNames("Abc", "Abc"));

  EXPECT_EQ(componentFileMap.at("Animator.cpp"), "class Animator");
  EXPECT_EQ(componentFileMap.count("animator.cpp"), 0u);
  EXPECT_EQ(componentFileMap.count("Animator"), 0u);

  RegisterComponentTypes();  // a second call does not duplicate
  EXPECT_EQ(componentTypeNames.size(), 118u);
}

}  // namespace
