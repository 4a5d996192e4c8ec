/*
 * Declares the node, circle and link records of the diagram and the window that owns and draws
 * them.
 */
#pragma once
#include <vector>

#include "editor/editorwindow.h"
#include "system/mathutils.h"

struct ImDrawList;

// A sketch pad for behaviour-tree diagrams; nothing reads or saves its nodes.
enum BehaviourNodeType { NodeRoot = 0, NodeSelector = 1, NodeSequencer = 2, NodeLeaf = 3, NodeInverter = 4,
                         // A new node starts with this type and has no circles until SetType gives
                         // it some.
                         NodeNone = 5 };
extern const char* const BehaviourNodeTypeNames[6];

struct BehaviourNode;

struct NodeCircle {
  int index = 0;
  BehaviourNode* owner = nullptr;
  NodeCircle* linked = nullptr;
  int kind = 0;  // 0 input, 1 output
  bool flag = false;
};

struct BehaviourNode {
  int id = 0;
  char name[32] = "New node";
  // Relative to the window's origin, not to the screen.
  vec2 position{0.0f, 0.0f};
  // Measured by Draw, so it is zero until the node has been drawn once.
  vec2 size{0.0f, 0.0f};
  int outputMax = 1024;
  int inputMax = 1;
  BehaviourNodeType type = NodeNone;
  vec2 padding{8.0f, 8.0f};
  bool hovered = false;
  bool active = false;
  std::vector<NodeCircle*> inputs;
  std::vector<NodeCircle*> outputs;

  // Frees the circles. A copied node would share them, so nodes have to be handed around by
  // pointer.
  ~BehaviourNode();
  // Counts and maxima of the circles; a circle past its maximum is refused with a message.
  void SetCircleCounts(int inputCount, int inputMaximum, int outputCount, int outputMaximum);
  void SetType(BehaviourNodeType newType);
  void Draw(ImDrawList* drawList, vec2 origin, unsigned int background, bool& openMenu);
};

// Owns neither node; outputSlot is an index into the output node's circles.
struct NodeLink {
  BehaviourNode* outputNode = nullptr;
  BehaviourNode* inputNode = nullptr;
  int outputSlot = 0;
};

class BehaviourTreeEditorWindow : public EditorPopupWindow {
 public:
  BehaviourTreeEditorWindow();
  ~BehaviourTreeEditorWindow() override;
  void Draw() override;

  BehaviourNode* AddNode(vec2 position);
  void EraseNode(BehaviourNode* node);
  void DrawLinks(ImDrawList* drawList);
  void DrawTempLink(ImDrawList* drawList);

  std::vector<BehaviourNode*> nodes;
  std::vector<NodeLink*> links;
  // Also an element of links, which is where its memory belongs.
  NodeLink* tempLink = nullptr;
  vec2 scrolling{0.0f, 0.0f};
  vec2 origin{0.0f, 0.0f};
  bool openMenu = false;
  bool showGrid = true;
  // This and the next two point into nodes and are reset by EraseNode.
  BehaviourNode* hoveredInList = nullptr;
  BehaviourNode* hoveredOnCanvas = nullptr;
  BehaviourNode* selected = nullptr;
};
