#pragma once

// The twelve lines a first run writes to config.txt, as the program writes them (CR LF).
inline const char* const kDefaultConfigText =
    "Window position: 0 0\r\n"
    "Window size: 1920 1080\r\n"
    "Camera position: 0 0 5\r\n"
    "Camera zoom: 1\r\n"
    "Camera roll: 0\r\n"
    "Projected FPS: 60\r\n"
    "Font: arial.ttf\r\n"
    "Default shader: Resource Files\\Shaders\\simpleshader.sha\r\n"
    "Default texture: Resource Files\\Textures\\default_texture.dds\r\n"
    "Default material: Resource Files\\Materials\\Default.mtl\r\n"
    "Resource folder: Resource Files\r\n"
    "Level: 4\r\n";
