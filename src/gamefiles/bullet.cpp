/*
 * Defines the shared bullet list, initially empty, and a type-name-only text form.
 */
#include "gamefiles/bullet.h"

std::vector<Bullet*> BulletList;

std::string Bullet::Serialize() { return std::string(TypeName) + "\n"; }

bool Bullet::Deserialize(std::istream& stream) { return true; }

Component* Bullet::Clone() { return new Bullet(*this); }
