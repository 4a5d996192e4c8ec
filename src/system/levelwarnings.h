#pragma once

class GameObject;

// Two rules that silently hide a level object, said once per object when a level loads: a
// collider that lists tags to meet while its own object's tag is unset never takes part in the
// collision pass (pairs are keyed on the object's tag), and an animator state without a texture
// on an object whose renderer has none either draws nothing while it plays.
void WarnAboutSilentRules(GameObject* root);
