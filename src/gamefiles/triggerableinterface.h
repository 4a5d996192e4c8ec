#pragma once

// Anything a switch, the boss or a dialogue can set off.
class TriggerableInterface {
 public:
  virtual ~TriggerableInterface() = 0;
};

inline TriggerableInterface::~TriggerableInterface() = default;
