/*
 * Collects debug shapes through the Add calls and draws them in one pass. Circles and cones take
 * records from fixed pools, while lines, rectangles, polygons and grids are reduced to end-point
 * pairs and appended to the batch of their colour. Render hands each shape to its shader and then
 * frees the record or empties the batch, even when the shader cannot be used, so shapes last for
 * one Render. Initialize has to run first: it fills the pools and fetches the shaders.
 */
#include "graphics/geometryrenderer/geometryrenderer.h"

#include <cmath>

#include "graphics/camera.h"
#include "graphics/renderlog.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"

std::vector<GeometryCircle> GeometryCircles;
std::vector<GeometryCone> GeometryCones;
std::vector<GeometryPolygon> GeometryPolygons;

namespace GeometryRenderer {

Shader* circleShader = nullptr;
Shader* polygonShader = nullptr;
bool drawGridPreference = false;

namespace {

// Grids with more lines than this are a mistake (a cell far smaller than the view).
constexpr float kMaxGridLines = 20000.0f;

// Colours are compared exactly, so a slightly different shade opens a batch of its own. Batches
// stay in the list for reuse, and a drawn one is made active again here. The reference holds until
// the next new colour, when push_back may move the list.
GeometryPolygon& BatchOf(const vec4& colour) {
  for (GeometryPolygon& batch : GeometryPolygons) {
    if (batch.colour.x == colour.x && batch.colour.y == colour.y && batch.colour.z == colour.z &&
        batch.colour.w == colour.w) {
      batch.active = true;
      return batch;
    }
  }
  GeometryPolygons.push_back(GeometryPolygon{});
  GeometryPolygons.back().colour = colour;
  return GeometryPolygons.back();
}

// Used records form an unbroken run at the front, because the first free one is taken and Render
// releases from the front; Render's early break relies on this.
template <class Record>
Record* FirstFree(std::vector<Record>& pool) {
  for (Record& record : pool)
    if (!record.used) return &record;
  return nullptr;
}

bool Usable(const Shader* shader) { return shader && shader->IsUsable(); }

}  // namespace

bool Initialize() {
  circleShader = RenderManager::GetShader("Resource Files\\Shaders\\debugshader_circle.sha");
  polygonShader = RenderManager::GetShader("Resource Files\\Shaders\\debugshader_polygon.sha");
  GeometryCircles.assign(kGeometryPoolSize, GeometryCircle{});
  GeometryCones.assign(kGeometryPoolSize, GeometryCone{});
  // A shader that cannot be used does not fail the start; Render tests each one before drawing.
  return true;
}

bool AddCircle(vec2 position, int sides, float radius, vec4 colour) {
  GeometryCircle* circle = FirstFree(GeometryCircles);
  if (!circle) return false;
  *circle = GeometryCircle{position, sides, radius, colour, true};
  return true;
}

bool AddCone(vec2 position, int sides, float radius, vec4 colour, float angle, float direction) {
  GeometryCone* cone = FirstFree(GeometryCones);
  if (!cone) return false;
  *cone = GeometryCone{position, sides, radius, colour, true, angle, direction};
  return true;
}

void AddPolygon(int mode, vec4 colour, const std::vector<vec2>& points) {
  if (points.empty()) return;  // no first point to close an outline with
  GeometryPolygon& batch = BatchOf(colour);
  // The first point is appended and AddLinePairs closes the list as well: a, b, c becomes a b, b
  // c, c a, a a, the last pair having no length.
  if (mode == 2) {
    std::vector<vec2> outline = points;
    outline.push_back(points.front());
    batch.AddLinePairs(outline);
  } else {
    // These points must come in pairs. The batch is drawn as separate lines, so an odd count would
    // shift the pairing of whatever is added to the same colour afterwards.
    batch.points.insert(batch.points.end(), points.begin(), points.end());
  }
}

void AddRect(vec4 colour, vec2 c0, vec2 c1, vec2 c2, vec2 c3) {
  BatchOf(colour).AddLinePairs({c0, c1, c2, c3, c0});
}

void AddLine(int mode, vec4 colour, vec2 start, vec2 end) {
  if (mode == 2) BatchOf(colour).AddLinePairs({start, end, start});
  else BatchOf(colour).AddLinePairs({start, end});
}

void DrawGrid(vec4 colour, float originX, float originY, float cellWidth, float cellHeight,
              float width, float height, bool cameraAnchored, bool force) {
  if (!drawGridPreference && !force) return;
  // Written as a negated test so that a NaN cell size is rejected too.
  if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f)) return;
  // Below one unit the whole-number steps of an anchored grid would divide by zero; such grids
  // also mean thousands of lines per view.
  if (cellWidth < 1.0f || cellHeight < 1.0f) {
    ReportRenderProblemOnce(&drawGridPreference, "Grid cell sizes below 1 are not drawn");
    return;
  }
  float columnsExact = width / cellWidth, rowsExact = height / cellHeight;
  // Tested before the conversion to int, which is undefined for values out of range; the negation
  // also stops NaN.
  if (!(columnsExact + rowsExact < kMaxGridLines)) return;
  int columns = int(columnsExact), rows = int(rowsExact);

  float left = originX, bottom = originY;
  int firstColumn = 0, firstRow = 0;
  float offsetX = originX, offsetY = originY;
  // An anchored grid places its lines on multiples of the cell size, so they hold still in the
  // world while the camera moves. With left at 105 and cells of 10, firstColumn is 10 and the
  // first line stands at x = 100. The origin is already part of left and bottom, hence the zero
  // offsets.
  if (cameraAnchored) {
    vec2 centre{-Camera::position.x, -Camera::position.y};
    left = centre.x + originX;
    bottom = centre.y + originY;
    firstColumn = int(left) / int(cellWidth);
    firstRow = int(bottom) / int(cellHeight);
    offsetX = offsetY = 0.0f;
  }
  std::vector<vec2> points;
  // Both edges get a line, so there is one more line than cells each way. A 100 by 50 area with
  // cells of 10 has 11 + 6 lines, or 34 points: (5 + 10) * 2 + 4.
  points.reserve(size_t(rows + columns) * 2 + 4);
  for (int i = 0; i <= columns; ++i) {
    float x = float(firstColumn + i) * cellWidth + offsetX;
    points.push_back({x, bottom});
    points.push_back({x, bottom + height});
  }
  for (int i = 0; i <= rows; ++i) {
    float y = float(firstRow + i) * cellHeight + offsetY;
    points.push_back({left, y});
    points.push_back({left + width, y});
  }
  AddPolygon(1, colour, points);
}

void Render() {
  if (Usable(circleShader)) {
    circleShader->Bind();
    circleShader->SetUniformMat4f("u_MVP", ViewProjectionMatrix);
  }
  for (GeometryCircle& circle : GeometryCircles) {
    // The first free record ends the used run, so the rest of the pool need not be visited.
    if (!circle.used) break;
    if (Usable(circleShader)) circle.Draw(*circleShader);
    circle.used = false;
  }
  for (GeometryCone& cone : GeometryCones) {
    if (!cone.used) break;
    if (Usable(circleShader)) cone.Draw(*circleShader);
    cone.used = false;
  }
  if (circleShader) circleShader->Unbind();

  if (Usable(polygonShader)) {
    polygonShader->Bind();
    polygonShader->SetUniformMat4f("u_MVP", ViewProjectionMatrix);
  }
  for (GeometryPolygon& batch : GeometryPolygons) {
    if (!batch.active) continue;
    if (Usable(polygonShader)) {
      batch.Draw(*polygonShader);
    } else {
      // Without a shader the points are still dropped; otherwise the batch would grow every frame.
      batch.points.clear();
      batch.active = false;
    }
  }
  if (polygonShader) polygonShader->Unbind();
}

void Unload() {
  // Run this while the GL context is still current, since FreeMesh deletes GL objects. The batches
  // stay in the list with zeroed names.
  for (GeometryPolygon& batch : GeometryPolygons) batch.FreeMesh();
  // The shaders are the render manager's and go with its cache at shut-down.
  circleShader = polygonShader = nullptr;
}

}  // namespace GeometryRenderer
