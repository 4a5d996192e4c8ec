/*
 * Checks the data behind two editor windows without drawing them: a behaviour tree node's type
 * decides how many input and output circles it has, and the sound identifier list can be resized
 * but not emptied.
 */
#include "editor/behaviourtreeeditor.h"

#include <gtest/gtest.h>

#include "editor/soundidentifierswindow.h"

namespace {

TEST(BehaviourTreeEditor, TypesSetTheCirclesAndMaximaRefuseExtraOnes) {
  BehaviourTreeEditorWindow window;
  BehaviourNode* node = window.AddNode({40.0f, 30.0f});
  EXPECT_EQ(node->id, 0);
  EXPECT_STREQ(node->name, "New node");
  EXPECT_TRUE(node->inputs.empty() && node->outputs.empty());  // type None: no circles yet
  node->SetType(NodeRoot);
  EXPECT_EQ(node->inputs.size(), 0u);
  EXPECT_EQ(node->outputs.size(), 1u);
  node->SetType(NodeSelector);
  EXPECT_EQ(node->inputs.size(), 1u);
  EXPECT_EQ(node->outputs.size(), 1u);
  node->SetType(NodeLeaf);  // the selector's output goes
  EXPECT_EQ(node->inputs.size(), 1u);
  EXPECT_TRUE(node->outputs.empty());
  node->SetCircleCounts(3, 1, 0, 0);  // only one input fits
  EXPECT_EQ(node->inputs.size(), 1u);
  // Ids count up from 0 in the order the nodes are added.
  EXPECT_EQ(window.AddNode({0, 0})->id, 1);
  window.selected = node;
  // Erasing the selected node must also drop the selection, or it would point at a node the window
  // no longer has.
  window.EraseNode(node);
  EXPECT_EQ(window.nodes.size(), 1u);
  EXPECT_EQ(window.selected, nullptr);
}

TEST(SoundIdentifiersWindowTest, CountsResizeTheListKeepingAtLeastOne) {
  SoundIdentifierList list(8, "Shot");
  ResizeSoundIdentifiers(list, 10);
  ASSERT_EQ(list.size(), 10u);
  // Growing from 8 to 10 fills only the new places, 8 and 9.
  EXPECT_EQ(list[9], "No id");
  EXPECT_EQ(list[7], "Shot");
  ResizeSoundIdentifiers(list, 3);
  EXPECT_EQ(list.size(), 3u);
  ResizeSoundIdentifiers(list, 0);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
