#pragma once

// Where the body and the mask report their cooldowns (the level HUD). fill: the remaining part of
// the running cooldown, 1 at its start, 0 when ready.
class CooldownDisplay {
 public:
  virtual void SetPlayerCooldown(float fill) = 0;
  virtual void SetMaskCooldown(float fill) = 0;

 protected:
  ~CooldownDisplay() = default;
};
