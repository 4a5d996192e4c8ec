/*
 * Draws a canvas of movable nodes joined by curves, with a node list beside it and a context menu
 * to add, rename and delete. The window owns nodes and links, and each node owns its circles.
 * Every frame Draw computes origin from the scrolling, lets the nodes handle their input and
 * report hovering and activity, then draws the links and opens the menu. Node positions are
 * relative to origin, so scrolling leaves them unchanged. Deleting a node leaves its links in
 * place until DrawLinks finds an end gone.
 */
#include "editor/behaviourtreeeditor.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Indexed by BehaviourNodeType, so the order has to follow the enum.
const char* const BehaviourNodeTypeNames[6] = {"Root", "Selector", "Sequencer", "Leaf", "Inverter", "None"};

namespace {

ImVec2 ToIm(vec2 v) { return ImVec2(v.x, v.y); }

// Removes from the back, so the remaining circles keep an index equal to their position. A
// negative maximum counts as zero.
void TrimCircles(std::vector<NodeCircle*>& circles, int maximum) {
  while (static_cast<int>(circles.size()) > std::max(maximum, 0)) {
    delete circles.back();
    circles.pop_back();
  }
}

// Only adds; a list already longer than count is left alone. Asking for 3 with a maximum of 1 on
// an empty list adds one circle, prints one message and stops.
void GrowCircles(BehaviourNode* node, std::vector<NodeCircle*>& circles, int count, int maximum, int kind) {
  while (static_cast<int>(circles.size()) < count) {
    if (static_cast<int>(circles.size()) >= maximum) {
      std::printf("AddCircle error: Max outputs reached!\n");
      return;
    }
    auto* circle = new NodeCircle();
    circle->index = static_cast<int>(circles.size());
    circle->owner = node;
    circle->kind = kind;
    circles.push_back(circle);
  }
}

// Takes no slot: all inputs of a node share the point 6 pixels above the middle of its top edge.
vec2 InputCentre(const BehaviourNode& node, vec2 origin) {
  return {origin.x + node.position.x + node.size.x / 2.0f, origin.y + node.position.y - 6.0f};
}

// Spreads n outputs over n + 1 equal gaps: on a node 120 wide, two outputs sit at 40 and 80. The
// slot counts from 0.
vec2 OutputCentre(const BehaviourNode& node, vec2 origin, int slot) {
  const float n = static_cast<float>(node.outputs.size());
  return {origin.x + node.position.x + (slot + 1) * node.size.x / (n + 1.0f),
          origin.y + node.position.y + node.size.y + 6.0f};
}

void DrawCircle(ImDrawList* drawList, vec2 centre) {
  ImGui::SetCursorScreenPos(ImVec2(centre.x - 6.0f, centre.y - 6.0f));
  ImGui::InvisibleButton("nodeCircle", ImVec2(12, 12));
  // The level is also the alpha, so a circle at rest is partly transparent.
  const int level = ImGui::IsItemHovered() ? 200 : ImGui::IsItemClicked() ? 255 : 150;
  drawList->AddCircleFilled(ToIm(centre), 6.0f, IM_COL32(level, level, level, level));
}

}  // namespace

BehaviourNode::~BehaviourNode() {
  for (NodeCircle* circle : inputs) delete circle;
  for (NodeCircle* circle : outputs) delete circle;
}

// Trims before growing, so the old type's surplus goes first. A selector with three outputs that
// becomes a leaf loses all three and keeps its one input.
void BehaviourNode::SetCircleCounts(int inputCount, int inputMaximum, int outputCount, int outputMaximum) {
  inputMax = inputMaximum;
  outputMax = outputMaximum;
  TrimCircles(inputs, inputMax);
  TrimCircles(outputs, outputMax);
  GrowCircles(this, inputs, inputCount, inputMax, 0);
  GrowCircles(this, outputs, outputCount, outputMax, 1);
}

void BehaviourNode::SetType(BehaviourNodeType newType) {
  type = newType;
  switch (newType) {
    case NodeRoot: SetCircleCounts(0, 0, 1, 1); break;
    case NodeLeaf: SetCircleCounts(1, 1, 0, 0); break;
    case NodeSelector:
    case NodeSequencer: SetCircleCounts(1, 1, 1, 1024); break;
    // An inverter or a node without a type keeps whatever circles it had.
    default: break;
  }
}

// Needs a draw list already split into two channels. The text goes into channel 1 first, because
// the box size is known only after layout; the box is then drawn into channel 0, behind it.
void BehaviourNode::Draw(ImDrawList* drawList, vec2 origin, unsigned int background, bool& openMenu) {
  hovered = active = false;
  ImGui::PushID(this);
  const vec2 rectMin{origin.x + position.x, origin.y + position.y};
  // Remembered so that a widget of this node becoming active can be told from one that was active
  // elsewhere before.
  const bool wasActive = ImGui::IsAnyItemActive();
  drawList->ChannelsSetCurrent(1);
  ImGui::SetCursorScreenPos(ImVec2(rectMin.x + padding.x, rectMin.y + padding.y));
  ImGui::BeginGroup();
  ImGui::Text("%s", name);
  ImGui::Text("Type:      ");
  ImGui::SameLine();
  if (ImGui::BeginCombo("##NodeType", BehaviourNodeTypeNames[type])) {
    for (int i = NodeRoot; i <= NodeLeaf; ++i) {
      const bool current = i == type;
      if (ImGui::Selectable(BehaviourNodeTypeNames[i], current)) SetType(static_cast<BehaviourNodeType>(i));
      if (current) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
  }
  ImGui::EndGroup();
  const bool widgetsActive = !wasActive && ImGui::IsAnyItemActive();
  const ImVec2 group = ImGui::GetItemRectSize();
  // Padding counts on both sides: a 150 by 40 group with padding 8 gives a 166 by 56 node.
  size = {group.x + 2.0f * padding.x, group.y + 2.0f * padding.y};
  const vec2 rectMax{rectMin.x + size.x, rectMin.y + size.y};
  drawList->ChannelsSetCurrent(0);
  ImGui::SetCursorScreenPos(ToIm(rectMin));
  // Covers the whole node for dragging and hovering. It comes after the combo, so the combo gets
  // the mouse first; the minimum of 1 is there because ImGui rejects a zero-sized button.
  ImGui::InvisibleButton("node", ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
  if (ImGui::IsItemHovered()) {
    hovered = true;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) openMenu = true;
  }
  const bool buttonActive = ImGui::IsItemActive();
  if (widgetsActive || buttonActive) active = true;
  if (buttonActive && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    // rectMin was taken before this, so the box follows the drag in the next frame.
    position = {position.x + delta.x, position.y + delta.y};
  }
  drawList->AddRectFilled(ToIm(rectMin), ToIm(rectMax), background, 16.0f);
  drawList->AddRect(ToIm(rectMin), ToIm(rectMax), IM_COL32(100, 100, 100, 255), 16.0f, 0, 1.0f);
  for (size_t i = 0; i < inputs.size(); ++i) DrawCircle(drawList, InputCentre(*this, origin));
  for (size_t j = 0; j < outputs.size(); ++j) DrawCircle(drawList, OutputCentre(*this, origin, static_cast<int>(j)));
  ImGui::PopID();
}

BehaviourTreeEditorWindow::BehaviourTreeEditorWindow()
    : EditorPopupWindow("Behaviour Tree editor", true, kResizeWindowFlags) {}

// tempLink is freed as a member of links, so it is only reset here and not deleted a second time.
BehaviourTreeEditorWindow::~BehaviourTreeEditorWindow() {
  for (NodeLink* link : links) delete link;
  links.clear();
  tempLink = nullptr;
  for (BehaviourNode* node : nodes) delete node;
  nodes.clear();
}

BehaviourNode* BehaviourTreeEditorWindow::AddNode(vec2 position) {
  auto* node = new BehaviourNode();
  node->id = static_cast<int>(nodes.size());
  node->position = position;
  nodes.push_back(node);
  return node;
}

// Clears the window's pointers to the node before freeing it. A pointer not in the list is
// ignored. Passing selected is fine, since the parameter is a copy that survives the reset.
void BehaviourTreeEditorWindow::EraseNode(BehaviourNode* node) {
  auto found = std::find(nodes.begin(), nodes.end(), node);
  if (found == nodes.end()) return;
  nodes.erase(found);
  for (BehaviourNode** pointer : {&hoveredInList, &hoveredOnCanvas, &selected})
    if (*pointer == node) *pointer = nullptr;
  delete node;
}

void BehaviourTreeEditorWindow::DrawLinks(ImDrawList* drawList) {
  for (size_t i = 0; i < links.size();) {
    NodeLink* link = links[i];
    // Stops at the unfinished link, which may lack an end; it has to be last in the list for the
    // others to be drawn.
    if (link == tempLink) break;
    // Compares addresses without following them, since a deleted node may still be named by a
    // link.
    const bool ends = std::find(nodes.begin(), nodes.end(), link->outputNode) != nodes.end() &&
                      std::find(nodes.begin(), nodes.end(), link->inputNode) != nodes.end();
    if (!ends) {
      delete link;
      // The next link moves into position i, so i does not advance.
      links.erase(links.begin() + static_cast<long>(i));
      continue;
    }
    const vec2 from = OutputCentre(*link->outputNode, origin, link->outputSlot);
    const vec2 to = InputCentre(*link->inputNode, origin);
    drawList->AddBezierCubic(ToIm(from), ImVec2(from.x, from.y + 50), ImVec2(to.x, to.y - 50), ToIm(to),
                             IM_COL32(200, 200, 100, 255), 3.0f);
    ++i;
  }
}

// Draws from the one known end to the mouse. Releasing the left button with an end still open
// discards the link, which has to leave the list before it is freed.
void BehaviourTreeEditorWindow::DrawTempLink(ImDrawList* drawList) {
  if (!tempLink) return;
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  if (tempLink->outputNode && !tempLink->inputNode) {
    const vec2 from = OutputCentre(*tempLink->outputNode, origin, tempLink->outputSlot);
    drawList->AddBezierCubic(ToIm(from), ImVec2(from.x, from.y + 100), ImVec2(mouse.x, mouse.y - 100), mouse,
                             IM_COL32(200, 200, 100, 255), 3.0f);
  } else if (tempLink->inputNode && !tempLink->outputNode) {
    const vec2 to = InputCentre(*tempLink->inputNode, origin);
    drawList->AddBezierCubic(mouse, ImVec2(mouse.x, mouse.y + 100), ImVec2(to.x, to.y - 100), ToIm(to),
                             IM_COL32(200, 200, 100, 255), 3.0f);
  }
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) && (!tempLink->outputNode || !tempLink->inputNode)) {
    links.erase(std::remove(links.begin(), links.end(), tempLink), links.end());
    delete tempLink;
    tempLink = nullptr;
  }
}

void BehaviourTreeEditorWindow::Draw() {
  openMenu = false;
  ImGui::BeginChild("node_list", ImVec2(100, 0));
  ImGui::Text("Nodes");
  ImGui::Separator();
  for (BehaviourNode* node : nodes) {
    ImGui::PushID(node);
    if (ImGui::Selectable(node->name, node == selected)) selected = node;
    if (ImGui::IsItemHovered()) {
      hoveredInList = node;
      if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) openMenu = true;
    }
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::SameLine();
  ImGui::BeginGroup();
  ImGui::Text("Hold middle mouse button to scroll (%.2f,%.2f)", scrolling.x, scrolling.y);
  ImGui::SameLine(ImGui::GetWindowWidth() - 250.0f);
  ImGui::Checkbox("Show grid", &showGrid);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(1, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(60, 60, 70, 200));
  ImGui::BeginChild("scrolling_region", ImVec2(0, 0), true, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoMove);
  ImGui::PushItemWidth(120.0f);
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  // Screen position of canvas point (0, 0). With the cursor at (108, 50) and scrolling (-30, 20)
  // it is (78, 70), so a node at (100, 40) appears at (178, 110).
  origin = {cursor.x + scrolling.x, cursor.y + scrolling.y};
  ImDrawList* drawList = ImGui::GetWindowDrawList();
  if (showGrid) {
    const ImVec2 windowPos = ImGui::GetCursorScreenPos();
    const ImVec2 region = ImGui::GetWindowSize();
    const float step = 64.0f;
    // The remainder makes the grid move with the canvas: a scroll of 100 puts the first line at
    // 36. A negative scroll starts left of the region.
    for (float x = std::fmod(scrolling.x, step); x < region.x; x += step)
      drawList->AddLine(ImVec2(windowPos.x + x, windowPos.y), ImVec2(windowPos.x + x, windowPos.y + region.y),
                        IM_COL32(200, 200, 200, 40));
    for (float y = std::fmod(scrolling.y, step); y < region.y; y += step)
      drawList->AddLine(ImVec2(windowPos.x, windowPos.y + y), ImVec2(windowPos.x + region.x, windowPos.y + y),
                        IM_COL32(200, 200, 200, 40));
  }
  drawList->ChannelsSplit(2);
  for (BehaviourNode* node : nodes) {
    node->Draw(drawList, origin, node == selected ? IM_COL32(75, 75, 75, 255) : IM_COL32(60, 60, 60, 255), openMenu);
    if (node->active) selected = node;
    if (node->hovered) hoveredOnCanvas = node;
  }
  // The channel is 0 here, so links lie over the node boxes but under the node text.
  DrawLinks(drawList);
  drawList->ChannelsMerge();
  DrawTempLink(drawList);
  if (!ImGui::IsAnyItemHovered() && ImGui::IsWindowHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
    // A right click on empty canvas clears the selection, which makes the menu offer Add instead
    // of Delete.
    hoveredInList = hoveredOnCanvas = selected = nullptr;
    openMenu = true;
  }
  if (openMenu) {
    // Requests from the list and the nodes are gathered in openMenu, because a popup's id depends
    // on the id stack and has to be opened where BeginPopup runs.
    ImGui::OpenPopup("context_menu");
    if (hoveredInList) selected = hoveredInList;
    if (hoveredOnCanvas) selected = hoveredOnCanvas;
  }
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8, 8));
  if (ImGui::BeginPopup("context_menu")) {
    // Uses the mouse position at opening, not the current one, so the new node appears where the
    // user right-clicked.
    const ImVec2 opened = ImGui::GetMousePosOnOpeningCurrentPopup();
    const vec2 scenePosition{opened.x - origin.x, opened.y - origin.y};
    if (selected) {
      ImGui::Text("Name: ");
      ImGui::SameLine();
      ImGui::InputText("##NodeName", selected->name, sizeof selected->name);
      ImGui::Separator();
      // Runs after the loops over nodes, so erasing does not disturb them; selected is null
      // afterwards.
      if (ImGui::MenuItem("Delete")) EraseNode(selected);
      ImGui::MenuItem("Copy", nullptr, false, false);
    } else {
      if (ImGui::MenuItem("Add")) AddNode(scenePosition);
      ImGui::MenuItem("Paste", nullptr, false, false);
    }
    ImGui::EndPopup();
  }
  ImGui::PopStyleVar();
  // The threshold of 0 starts the scroll with the first pixel of movement; the nodes follow next
  // frame.
  if (ImGui::IsWindowHovered() && !ImGui::IsAnyItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Middle, 0.0f)) {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    scrolling = {scrolling.x + delta.x, scrolling.y + delta.y};
  }
  ImGui::SetCursorScreenPos(ImVec2(1800, 100));
  ImGui::BeginGroup();
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
  ImGui::Text("Num links: %d", static_cast<int>(links.size()));
  ImGui::Text("Num nodes: %d", static_cast<int>(nodes.size()));
  ImGui::Text("tempLink:");
  ImGui::Text("Top slot: %d", tempLink ? tempLink->outputSlot : 0);
  ImGui::Text("Cursor Pos:");
  // These two numbers are the canvas origin, not the mouse position.
  ImGui::Text("X: %d, Y: %d", static_cast<int>(origin.x), static_cast<int>(origin.y));
  ImGui::PopStyleColor();
  ImGui::EndGroup();
  ImGui::PopItemWidth();
  ImGui::EndChild();
  ImGui::PopStyleColor();
  // Matches the two style variables pushed before the child region; the popup's padding was popped
  // earlier.
  ImGui::PopStyleVar(2);
  ImGui::EndGroup();
}
