/*
 * Covers tag names and the component base class, which share the same line-based text form. A tag
 * keeps its full name and cuts only the label; registered names gather in the global knownTags
 * list, which outlives a single test. The component test reads the enabled flag line by line and
 * checks that a bad line leaves it unchanged.
 */
#include "objects/tag.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "objects/component.h"
#include "system/debugconsole.h"

namespace {

TEST(Tag, LabelsAreCutAndCopiesKeepTheName) {
  const std::string longName(300, 'x');
  Tag tag(longName);
  EXPECT_EQ(tag.name, longName);
  // The label stops at 49 characters while the name keeps all 300.
  EXPECT_EQ(tag.Label(), std::string(49, 'x'));
  tag = "Short";
  EXPECT_EQ(tag.Label(), "Short");
  Tag copy(tag);
  EXPECT_EQ(copy.Label(), "Short");
  Tag other("Other");
  copy.Swap(other);
  EXPECT_EQ(copy.name, "Other");
  EXPECT_EQ(other.name, "Short");
  EXPECT_EQ(Tag().name, "None");
  EXPECT_TRUE(Tag("A") < Tag("B"));
  // Names compare by character code, so capital Z (90) comes before small a (97).
  EXPECT_TRUE(Tag("Z") < Tag("a"));
  EXPECT_TRUE(Tag("A") == "A");
}

// Register returns true only when it adds the name. "None" is in the list from the start, and a
// new name goes to the end, which is why the last label is checked. The first result depends on no
// other test having registered this name.
TEST(Tag, RegisterAddsEachNameOnce) {
  const size_t before = knownTags.size();
  EXPECT_EQ(knownTags.front().name, "None");
  EXPECT_TRUE(Tag("Tag Test Unique").Register());
  EXPECT_FALSE(Tag("Tag Test Unique").Register());
  EXPECT_FALSE(Tag("None").Register());
  EXPECT_EQ(knownTags.size(), before + 1);
  const auto labels = GetTagLabels();
  ASSERT_EQ(labels.size(), knownTags.size());
  EXPECT_EQ(labels.back(), "Tag Test Unique");
}

TEST(Tag, TextLineRoundTrip) {
  Tag tag("two\nlines");
  const std::string text = tag.Serialize();
  EXPECT_EQ(text, "two\x7flines\n");
  // Two lines for two reads: the first restores the line break, the second has a carriage return
  // that must not end up in the name.
  std::istringstream in(text + "None\r\n");
  Tag read;
  ASSERT_TRUE(read.Deserialize(in));
  EXPECT_EQ(read.name, "two\nlines");
  ASSERT_TRUE(read.Deserialize(in));
  EXPECT_EQ(read.name, "None");
  EXPECT_EQ(Tag("").Serialize(), "None\n");
}

// Supplies just the Clone override, so the base class's own Serialize and Deserialize are the ones
// tested.
class PlainComponent : public Component {
 public:
  Component* Clone() override { return new PlainComponent(*this); }
};

TEST(ComponentBase, WritesAndReadsTheEnabledLine) {
  PlainComponent component;
  EXPECT_TRUE(component.enabled);
  EXPECT_TRUE(component.typeName.empty());
  EXPECT_EQ(component.owner, nullptr);
  component.enabled = false;
  EXPECT_EQ(component.Serialize(), "class Component\n0\n");

  // These lines hold flags without the class name: Serialize writes the name first, but
  // Deserialize starts at the flag.
  std::istringstream lines("1\n2\nabc\n");
  ASSERT_TRUE(component.Deserialize(lines));
  EXPECT_TRUE(component.enabled);
  component.enabled = false;
  ASSERT_TRUE(component.Deserialize(lines));
  EXPECT_TRUE(component.enabled) << "any non-zero number is true";
  // Emptied so that the whole log can be compared with the single expected message.
  debugConsoleLog.clear();
  EXPECT_FALSE(component.Deserialize(lines));
  EXPECT_TRUE(component.enabled) << "a bad line keeps the flag";
  EXPECT_EQ(debugConsoleLog, std::vector<std::string>{"Error when deserializing!"});
}

}  // namespace
