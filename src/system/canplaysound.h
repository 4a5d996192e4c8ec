#pragma once

// Mix-in of every class that asks its object's SoundPlayer for sounds by identifier index.
class CanPlaySound {
 public:
  virtual ~CanPlaySound() = 0;
};

inline CanPlaySound::~CanPlaySound() = default;
