#pragma once

// Anything a switch, the boss or a dialogue can set off.
class TriggerableInterface {
 public:
  virtual ~TriggerableInterface() = 0;
  // Starts the action; false while the target is busy and refuses. Every implementer overrides
  // the first two; the bodies only keep half-built implementers constructible.
  virtual bool Trigger() { return false; }
  // True while the target rests in its initial state.
  virtual bool IsAtStart() { return false; }
  // Seconds the triggered action lasts.
  virtual float GetDuration() { return 0.0f; }
};

inline TriggerableInterface::~TriggerableInterface() = default;
