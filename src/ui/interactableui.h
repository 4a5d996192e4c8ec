#pragma once
#include <string>

#include "objects/component.h"

class RectCollider;
class Renderer;

// Where the pointer is relative to an element, kept by the UI pass.
enum InteractionState : int { InteractionNone = 0, InteractionClicked = 1, InteractionHovered = 2, InteractionEntered = 3 };

// The pad's moves away from an element; 4 is the target activated together with A.
enum NavigationDirection : int { NavigateUp = 0, NavigateRight = 1, NavigateDown = 2, NavigateLeft = 3, NavigateA = 4 };

// A clickable or hit-testable element below the UI root. The UI pass decides each step which
// element the mouse or the pad is on and calls the hooks below; all are empty here.
class InteractableUI : public Component {
 public:
  static constexpr const char* TypeName = "class InteractableUI";

  RectCollider* rectCollider_ = nullptr;  // its world vertices are the hit area
  Renderer* renderer_ = nullptr;
  int interactionState_ = InteractionNone;
  bool isSelected_ = false;
  bool isDefaultSelected_ = false;

  InteractableUI() = default;

  std::string Serialize() override;
  void OnAttach() override;

  virtual void OnUIUpdate() {}
  virtual void OnNormal() {}
  virtual void OnClick() {}
  virtual void OnHover() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void Select(bool selected) {}
  virtual void Navigate(int direction) {}
  virtual void ResetHighlight() {}

 protected:
  InteractableUI(const InteractableUI&) = default;
};

// The class line that ends the blocks of the classes built on InteractableUI; read and dropped.
void ReadInteractableUILine(std::istream& stream);
