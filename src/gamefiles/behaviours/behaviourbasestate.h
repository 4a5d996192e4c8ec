#pragma once

class GameObject;

// One AI state of a character: a plain object its character owns and switches between. Only the
// current state's Update runs, once per step, from the character's Update.
class BehaviourBaseState {
 public:
  explicit BehaviourBaseState(GameObject* parentObj) : parentObj_(parentObj) {}
  virtual ~BehaviourBaseState() = default;
  // Looks up the partners on the owner; empty here.
  virtual void Initialize() {}
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void Update() = 0;

  GameObject* parentObj_ = nullptr;
};

// The switch every character uses: the old state's Exit, the new current, its Enter.
inline void SwitchBehaviourState(BehaviourBaseState*& current, BehaviourBaseState* next) {
  if (current != nullptr) current->Exit();
  current = next;
  if (current != nullptr) current->Enter();
}
