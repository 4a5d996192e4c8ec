#include "components/particle/particleemitter.h"

std::string ParticleEmitter::Serialize() { return std::string(TypeName) + "\n"; }

bool ParticleEmitter::Deserialize(std::istream& stream) { return true; }

Component* ParticleEmitter::Clone() { return new ParticleEmitter(*this); }
