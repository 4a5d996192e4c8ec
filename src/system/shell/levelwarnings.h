#pragma once

class GameObject;

// Rules that silently hide a level object, said once per object when a level loads: a collider
// that lists tags to meet while its own object's tag is unset never takes part in the collision
// pass (pairs are keyed on the object's tag); an animator state without a texture on an object
// whose renderer has none either draws nothing while it plays; a textured piece with a collider
// filed at or under the scene's top backdrop layer (the layers of its scrolling backdrops) is
// covered by the backdrop.
void WarnAboutSilentRules(GameObject* root);
