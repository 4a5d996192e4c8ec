/*
 * Simulates an emitter's particles and draws them, with optional trails, from GL buffers of its
 * own. OnAttach creates the buffers and files the emitter with a render layer; OnInit finds the
 * target by name and may start emission. Updates pass the emitter and target positions to Step,
 * and Render rebuilds the vertex lists from the current particles and uploads them. Clone and the
 * destructor keep buffers and layer entries tied to a single emitter. Without a GL context the
 * simulation still runs, but Render returns early.
 */
#include "components/particle/particleemitter.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "components/particle/particledraw.h"
#include "graphics/glstate.h"
#include "graphics/glcall.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/fieldvisitor.h"
#include "objects/transform.h"
#include "system/programstate.h"

namespace {

const char* const kParticleShaderPath = "Resource Files/Shaders/ParticleShader.sha";
const char* const kTrailShaderPath = "Resource Files/Shaders/ParticleTrail.sha";
// Indexed by emitterType, so the order must follow the stored values; the combo also writes the
// index back as the type.
const char* const kKindNames[] = {"Homing", "Circle", "Trail"};

// At 4 bytes each, 75000 floats and 25000 indices fill exactly the initial GL buffers of 300000
// and 100000 bytes.
constexpr size_t kReservedFloats = 75000;
constexpr size_t kReservedIndices = 25000;

// Offsets count floats, and CreatePass turns them into bytes: an offset of 4 becomes 16.
struct Attribute {
  GLuint index;
  GLint floats;
  size_t offsetFloats;
};

// Allocates both buffers at their starting size without data and records the vertex layout. The
// vertex buffer has to be bound while the attributes are set, since each pointer captures the
// buffer bound at that moment.
void CreatePass(ParticleRenderInfo& info, const Attribute (&attributes)[3]) {
  GL_CALL(glGenVertexArrays(1, &info.vertexArrayID));
  GL_CALL(glGenBuffers(1, &info.vertexBufferID));
  GLState::BindVertexArray(info.vertexArrayID);
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, info.vertexBufferID));
  GL_CALL(glBufferData(GL_ARRAY_BUFFER, kParticleVertexBufferBytes, nullptr, GL_DYNAMIC_DRAW));
  const GLsizei stride = kParticleVertexFloats * sizeof(float);
  for (const Attribute& a : attributes) {
    GL_CALL(glEnableVertexAttribArray(a.index));
    GL_CALL(glVertexAttribPointer(a.index, a.floats, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(a.offsetFloats * sizeof(float))));
  }
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  GL_CALL(glGenBuffers(1, &info.indexBufferID));
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, info.indexBufferID));
  GL_CALL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, kParticleIndexBufferBytes, nullptr,
                       GL_DYNAMIC_DRAW));
  // The vertex array is still bound, so this also detaches the index buffer from it. Upload
  // therefore binds the index buffer again before each draw.
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
  GLState::BindVertexArray(0);
  info.vertexBufferBytes = kParticleVertexBufferBytes;
  info.indexBufferBytes = kParticleIndexBufferBytes;
}

void DeletePass(ParticleRenderInfo& info) {
  if (info.indexBufferID) GL_CALL(glDeleteBuffers(1, &info.indexBufferID));
  if (info.vertexBufferID) GL_CALL(glDeleteBuffers(1, &info.vertexBufferID));
  if (info.vertexArrayID) GL_CALL(glDeleteVertexArrays(1, &info.vertexArrayID));
  GLState::ForgetVertexArray(info.vertexArrayID);
  // Zeroed names make a second delete harmless and tell Render that there is nothing to draw with.
  info.indexBufferID = info.vertexBufferID = info.vertexArrayID = 0;
  info.vertexBufferBytes = info.indexBufferBytes = 0;
}

// A copy refers to the source's GL objects until OnAttach gives it its own.
void ForgetGLObjects(ParticleRenderInfo& info) {
  info.vertexArrayID = info.vertexBufferID = info.indexBufferID = 0;
  info.vertexBufferBytes = info.indexBufferBytes = 0;
}

// Grows a buffer bound to `target` to at least `bytes` (doubling), then writes the data.
void UploadInto(GLenum target, size_t& capacity, const void* data, size_t bytes) {
  // With a capacity of 300000, a request for 320000 bytes grows it to 600000, and one for 700000
  // to 700000. Reallocation discards the old contents, which is fine because the whole list is
  // written next. The caller's capacity is updated through the reference.
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    GL_CALL(glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW));
  }
  GL_CALL(glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data));
}

}  // namespace

// The layer and the global list hold plain pointers to this emitter, so it must be taken out of
// both before it goes away.
ParticleEmitter::~ParticleEmitter() {
  LeaveRenderLayer();
  FreeBuffers();
}

void ParticleEmitter::FreeBuffers() {
  // One existing vertex array is enough to clean up both passes; DeletePass skips names that are
  // 0.
  if (renderInfo_.vertexArrayID || trailRenderInfo_.vertexArrayID) {
    DeletePass(renderInfo_);
    DeletePass(trailRenderInfo_);
  }
}

void ParticleEmitter::LeaveRenderLayer() {
  if (!filed_) return;
  filed_ = false;
  const auto listed = std::find(ParticleEmitterList.begin(), ParticleEmitterList.end(), this);
  if (listed != ParticleEmitterList.end()) ParticleEmitterList.erase(listed);
  // Looks up the layer recorded when the emitter was filed, not the owner's present layerID, which
  // may have changed since. A layer that no longer exists is passed over.
  if (RenderLayer* layer = RenderManager::FindLayer(filedLayerID_)) {
    const auto entry = std::find(layer->emitters.begin(), layer->emitters.end(), this);
    if (entry != layer->emitters.end()) layer->emitters.erase(entry);
  }
}

// The stored settings in file order, each under its inspector heading; the emitter type (a combo)
// and the target (an object reference, stored by name) are drawn by DrawInspector itself.
void ParticleEmitter::Fields(FieldVisitor& v) {
  // DrawInspector picks rows by these same names, so a renamed field must be renamed there too.
  v.Field("isEmitting", isEmitting, {.stored = false});
  v.Field("Emitter Type", emitterType, {.inspected = false});
  v.Field("isLooping", isLooping);
  v.Field("playOnAwake", playOnAwake);
  v.Field("hasGravity", hasGravity, {.group = "Gravity"});
  v.Field("particlePrefab", particlePrefab, {.inspected = false});
  v.Field("Texture", renderInfo_.texture, {.group = "Texture"});
  v.Field("gravity", gravity, {.group = "Gravity"});
  v.Field("lifetime", lifetime, {.group = "Lifetime"});
  v.Field("duration", duration, {.group = "Lifetime"});
  v.Field("interval", interval, {.group = "Lifetime"});
  v.Field("startSpeed", startSpeed, {.group = "Speed"});
  v.Field("endSpeed", endSpeed, {.group = "Speed"});
  v.Field("startSize", startSize, {.group = "Size"});
  v.Field("endSize", endSize, {.group = "Size"});
  v.Field("startColor", startColor, {.group = "Color"});
  v.Field("endColor", endColor, {.group = "Color"});
  v.Field("maxCount", maxCount, {.group = "Count"});
  v.Field("numberOfParticlePerWave", numberOfParticlePerWave, {.group = "Count"});
  v.Field("angle", angle, {.group = "Angle"});
  v.Field("targetName", targetName, {.inspected = false});
  v.Field("startAngularVelocity", startAngularVelocity, {.group = "Angular Velocity"});
  v.Field("endAngularVelocity", endAngularVelocity, {.group = "Angular Velocity"});
  v.Field("targetHitRadius", targetHitRadius, {.inspected = false});
  // The condition is a pointer to hasTrail, so the trail rows follow its current value.
  v.Field("startTrailThickness", startTrailThickness, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("endTrailThickness", endTrailThickness, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("startTrailColor", startTrailColor, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("endTrailColor", endTrailColor, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("trailTexture", trailRenderInfo_.texture, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("spawnTrailInterval", spawnTrailInterval, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("trailLifeTime", trailLifeTime, {.shownWhen = &hasTrail, .group = "Trail"});
  v.Field("startZoneArea", startZoneArea, {.group = "Spread"});
  v.Field("hasTrail", hasTrail, {.group = "Trail"});
}

std::string ParticleEmitter::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

// A block that stops early keeps the settings after the stop; it still counts as read.
bool ParticleEmitter::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // A Trail emitter plays on awake whatever the file says, matching what choosing that kind in the
  // inspector does.
  if (emitterType == Trail) playOnAwake = true;
  // A stored "None" stays none, so it is written back as read; it draws as the default texture.
  if (maxCount > kMaxParticlePool) {
    LogDebugConsole("ParticleEmitter: maxCount " + std::to_string(maxCount) +
                    " is beyond the pool limit; using " + std::to_string(kMaxParticlePool));
    maxCount = kMaxParticlePool;
  }
  return true;
}

// The copied GL names still belong to the source; if they were kept, the copy's destructor would
// delete the source's buffers. Clearing filed_ lets OnAttach file the copy under its own owner.
Component* ParticleEmitter::Clone() {
  ParticleEmitter* copy = new ParticleEmitter(*this);
  ForgetGLObjects(copy->renderInfo_);
  ForgetGLObjects(copy->trailRenderInfo_);
  copy->filed_ = false;
  return copy;
}

// The name "None" means no target. A name that is not found also leaves the pointer null, but
// targetName is kept and saved again.
void ParticleEmitter::ResolveTarget() {
  target = nullptr;
  if (targetName == "None") return;
  if (GameObject* found = GameObject::Find(targetName)) target = &found->transform;
}

void ParticleEmitter::OnInit() {
  ResolveTarget();
  // Switches emission on but never off, so an isEmitting set earlier survives when playOnAwake is
  // false.
  if (playOnAwake) isEmitting = true;
}

// The editor starts an emitter as the level does, so it plays in the scene view.
void ParticleEmitter::EditorInit() { OnInit(); }

void ParticleEmitter::OnAttach() {
  // Comes before the template check, so templates get buffers as well.
  CreateBuffers();
  // Prefab templates neither draw nor collide, so they are never filed.
  if (!owner || owner->uID >= kTemplateUID || filed_) return;
  // Marked as filed just when the manager accepts it, and the layer is noted so that
  // LeaveRenderLayer can find the entry later.
  if (RenderManager::AddParticleEmitter(this, owner)) {
    filed_ = true;
    filedLayerID_ = owner->layerID;
  }
}

void ParticleEmitter::Update() { EditorUpdate(); }

// Does the work for both the game and the editor. A missing target leaves hasTarget at its
// default, and the transform is turned just when Step asks for it.
void ParticleEmitter::EditorUpdate() {
  if (!transform) return;
  StepInput input;
  input.emitterPosition = transform->globalPosition;
  if (target) {
    input.hasTarget = true;
    input.targetPosition = target->globalPosition;
  }
  const StepResult result = Step(input, fixedDeltaTime);
  if (result.turnEmitter) transform->SetRotation(result.rotationDegrees);
}

void ParticleEmitter::CreateBuffers() {
  // No texture stays none (it draws as the default, ShownTexture), so a copy of an emitter read
  // with "None" writes "None" back, as its source does.
  renderInfo_.vertices.reserve(kReservedFloats);
  renderInfo_.indices.reserve(kReservedIndices);
  trailRenderInfo_.vertices.reserve(kReservedFloats);
  trailRenderInfo_.indices.reserve(kReservedIndices);
  // Headless programs (tools, most tests) never made a GL context: the emitter then has no GL
  // objects and draws nothing, but simulates, loads and saves as usual.
  if (!GLReady()) return;
  // Each entry is location, float count and offset in floats, and must match the vertex order in
  // particledraw.h: position, UV, colour.
  CreatePass(renderInfo_, {{0, 2, 0}, {1, 2, 2}, {2, 4, 4}});
  renderInfo_.shader = RenderManager::GetShader(kParticleShaderPath);
  // Trail vertices carry the colour before the UV, so locations 1 and 2 swap roles compared with
  // the particle pass.
  CreatePass(trailRenderInfo_, {{0, 2, 0}, {1, 4, 2}, {2, 2, 6}});
  trailRenderInfo_.shader = RenderManager::GetShader(kTrailShaderPath);
}

// The pass's vertex array must already be bound, because the index buffer binding is stored in it.
// Both buffers stay bound afterwards for the caller to release after drawing.
void ParticleEmitter::Upload(ParticleRenderInfo& info) {
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, info.vertexBufferID));
  UploadInto(GL_ARRAY_BUFFER, info.vertexBufferBytes, info.vertices.data(),
             info.vertices.size() * sizeof(float));
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, info.indexBufferID));
  UploadInto(GL_ELEMENT_ARRAY_BUFFER, info.indexBufferBytes, info.indices.data(),
             info.indices.size() * sizeof(uint32_t));
}

void ParticleEmitter::Render() {
  if (!owner || !owner->isActive) return;
  if (renderInfo_.vertexArrayID == 0) return;
  // Trails come before the particle shader is checked, so they are drawn even when that shader is
  // unusable.
  RenderTrails();

  Shader* shader = renderInfo_.shader;
  if (!shader || !shader->IsUsable()) return;
  shader->Bind();
  Texture* particleTexture = ShownTexture(renderInfo_);
  if (particleTexture) particleTexture->Bind(0);
  shader->SetUniform1i("u_Texture", 0);
  shader->SetUniform1f("u_Offset", 0.0f);
  shader->SetUniform1f("v_Offset", 0.0f);
  shader->SetUniformMat4f("u_MVP", ViewProjectionMatrix);

  // Clearing keeps the reserved capacity, so a frame of ordinary size needs no new allocation.
  renderInfo_.vertices.clear();
  renderInfo_.indices.clear();
  // SIZE_MAX puts every active particle into a single batch; Upload grows the buffers if they do
  // not fit.
  BuildParticleBatch(particles, 0, SIZE_MAX, renderInfo_.vertices, renderInfo_.indices);
  GLState::BindVertexArray(renderInfo_.vertexArrayID);
  Upload(renderInfo_);
  GL_CALL(glDrawElements(GL_TRIANGLES, unsigned(renderInfo_.indices.size()), GL_UNSIGNED_INT, nullptr));
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  GLState::BindVertexArray(0);
  GLState::BindTexture2D(0);
  GLState::UseProgram(0);
}

// The default texture can itself be null, which is why callers test the result before binding.
Texture* ParticleEmitter::ShownTexture(const ParticleRenderInfo& info) {
  return info.texture != nullptr ? info.texture : RenderManager::defaultTexture;
}

void ParticleEmitter::RenderTrails() {
  if (!hasTrail) return;
  Shader* shader = trailRenderInfo_.shader;
  if (!shader || !shader->IsUsable() || trailRenderInfo_.vertexArrayID == 0) return;
  shader->Bind();
  Texture* trailTexture = ShownTexture(trailRenderInfo_);
  if (trailTexture) trailTexture->Bind(0);
  shader->SetUniformMat4f("u_MVP", ViewProjectionMatrix);

  trailRenderInfo_.vertices.clear();
  trailRenderInfo_.indices.clear();
  const TrailStyle style{startTrailThickness, endTrailThickness, startTrailColor, endTrailColor};
  // Also writes normals and thickness into the particles' trail points, so drawing changes
  // particle data.
  BuildTrailRibbons(particles, style, trailRenderInfo_.vertices, trailRenderInfo_.indices);
  GLState::BindVertexArray(trailRenderInfo_.vertexArrayID);
  Upload(trailRenderInfo_);
  GL_CALL(glDrawElements(GL_TRIANGLES, unsigned(trailRenderInfo_.indices.size()), GL_UNSIGNED_INT, nullptr));
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  GLState::BindVertexArray(0);
  if (trailTexture) trailTexture->Unbind();
  shader->Unbind();
}

void ParticleEmitter::OnInspectorChanged() {
  // Only the name is stored in the file, so it has to follow the pointer chosen in the inspector.
  // A target without an owner has no name to save and becomes "None".
  targetName = target && target->owner ? target->owner->name : std::string("None");
}

void ParticleEmitter::DrawInspector() {
  ImGui::Text("Emitter Type");
  ImGui::SameLine();
  // A file can hold any number here. An unknown kind shows an empty label instead of reading past
  // the names, and stays as it is until another is picked.
  const bool knownKind = emitterType >= 0 && emitterType <= 2;
  if (ImGui::BeginCombo("##emitterType", knownKind ? kKindNames[emitterType] : "")) {
    for (int kind = 0; kind < 3; ++kind) {
      const bool selected = kind == emitterType;
      if (ImGui::Selectable(kKindNames[kind], selected)) {
        emitterType = kind;
        // Switching to another kind later leaves both flags on.
        if (kind == Trail) {
          hasTrail = true;
          playOnAwake = true;
        }
      }
      if (selected) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
  }
  ImGui::Separator();

  bool changed = InspectFieldRowsOf(
      *this, {"isEmitting", "isLooping", "playOnAwake", "Texture", "maxCount", "numberOfParticlePerWave",
              "lifetime", "duration", "interval", "hasGravity", "gravity", "startSpeed", "endSpeed",
              "startSize", "endSize", "startColor", "endColor", "startZoneArea", "hasTrail",
              "startTrailThickness", "endTrailThickness", "startTrailColor", "endTrailColor",
              "trailTexture", "spawnTrailInterval", "trailLifeTime"});
  // The |= operator evaluates its right side even when changed is already true. A short-circuiting
  // || would leave these rows undrawn in the frame of an edit.
  if (emitterType == Homing || emitterType == Circle) changed |= InspectFieldRowsOf(*this, {"angle"});
  if (emitterType == Homing) {
    if (ImGui::TreeNode("Target")) {
      changed |= InspectTransformReference("target", target);
      changed |= InspectFloat("targetHitRadius", targetHitRadius);
      ImGui::TreePop();
    }
    changed |= InspectFieldRowsOf(*this, {"startAngularVelocity", "endAngularVelocity"});
  }
  // Runs after the target row, so targetName picks up a target chosen in this same frame.
  if (changed) OnInspectorChanged();
}
