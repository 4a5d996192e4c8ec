#pragma once

class GameObject;

// Collider drawing switch: the late-update pass refreshes cached colliders once more while set,
// through refreshShownCollider (the colliders are physics', which installs it at start).
extern bool showColliders;
extern void (*refreshShownCollider)(GameObject* object);
