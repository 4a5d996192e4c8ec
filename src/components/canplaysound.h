#pragma once
#include "system/soundidentifiers.h"

// Mix-in of every class that asks its object's SoundPlayer for sounds by identifier index.
class CanPlaySound {
 public:
  virtual ~CanPlaySound() = 0;
  // The implementing class's identifier list. By default the list filed under the component's
  // type name (FadingButton shares Button's); none for a class without one.
  virtual SoundIdentifierList* GetSoundIdentifiers();
};

inline CanPlaySound::~CanPlaySound() = default;

// The list filed under a type name ("class Player"), or none.
SoundIdentifierList* FindSoundIdentifiers(const std::string& typeName);
