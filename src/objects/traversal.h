#pragma once

// Collider drawing switch: the late-update pass refreshes cached colliders once more while set.
extern bool showColliders;
