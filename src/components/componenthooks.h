#pragma once

// The engine's components reach down through hooks the layers below them offer: drawing the
// render layers' entries, the scene file's tilemap block and a new scene's empty tilemap, fonts
// found by the resource scan, the sound players' delayed plays, the camera for the pointer's world
// position and the colliders refreshed while they are shown. Installed once at start, before any
// scene loads; installing again changes nothing.
void InstallComponentHooks();
