#pragma once
#include <vector>

#include "graphics/geometryrenderer/geometrypolygon.h"
#include "graphics/geometryrenderer/geometryshapes.h"

class Shader;

constexpr int kGeometryPoolSize = 1024;

extern std::vector<GeometryCircle> GeometryCircles;
extern std::vector<GeometryCone> GeometryCones;
extern std::vector<GeometryPolygon> GeometryPolygons;

// Throw-away debug shapes collected during a frame and drawn once, over the picture, by Render.
namespace GeometryRenderer {

extern Shader* circleShader;
extern Shader* polygonShader;
// The editor's "Draw Grid" preference; DrawGrid draws only while it is set or when forced.
extern bool drawGridPreference;

bool Initialize();
// Take the first free pooled record; false (shape dropped) when all 1024 are in use.
bool AddCircle(vec2 position, int sides, float radius, vec4 colour);
bool AddCone(vec2 position, int sides, float radius, vec4 colour, float angle, float direction);
// mode 1: the points are line end pairs; mode 2: a closed outline. An empty list adds nothing.
void AddPolygon(int mode, vec4 colour, const std::vector<vec2>& points);
void AddRect(vec4 colour, vec2 c0, vec2 c1, vec2 c2, vec2 c3);
// mode 1: the segment; mode 2: start, end, start (rays).
void AddLine(int mode, vec4 colour, vec2 start, vec2 end);
// Grid lines over width x height from the origin (camera-anchored: from the screen centre).
// Cell sizes below 1 draw nothing.
void DrawGrid(vec4 colour, float originX, float originY, float cellWidth, float cellHeight,
              float width, float height, bool cameraAnchored, bool force);
// Draws everything added since the last call and forgets it.
void Render();
// Shut-down: frees any batch mesh.
void Unload();

}  // namespace GeometryRenderer
