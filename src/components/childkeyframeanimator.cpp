#include "components/childkeyframeanimator.h"

std::string ChildKeyFrameAnimator::Serialize() { return std::string(TypeName) + "\n"; }

bool ChildKeyFrameAnimator::Deserialize(std::istream& stream) { return true; }

Component* ChildKeyFrameAnimator::Clone() { return new ChildKeyFrameAnimator(*this); }
