#include "components/animator.h"

std::string Animator::Serialize() { return std::string(TypeName) + "\n"; }

bool Animator::Deserialize(std::istream& stream) { return true; }

Component* Animator::Clone() { return new Animator(*this); }
