/*
 * Draws the inspector's edit fields with ImGui, one labelled row per value, and writes edits
 * straight into the caller's variable. SetInspectorIdSuffix has to run first: most Inspect
 * functions draw nothing while the suffix is empty, then pass on to a Draw function or do the
 * drawing themselves. Draw functions skip that check. The suffix also goes into the item ids, and
 * a field being held or typed in raises guiItemActive. Prefabs, materials, shaders, meshes and
 * textures are drawn through function pointers that may be null.
 */
#include "objects/inspectorwidgets.h"

#include <imgui.h>

#include <algorithm>

#include "objects/gameobject.h"

std::string inspectorIdSuffix;
// The widgets here only ever raise this flag, so whoever reads it has to clear it between
// readings.
bool guiItemActive = false;
bool (*drawTextureField)(const char* label, Texture*& texture) = nullptr;

// The text boxes edit a copy this large; longer texts get a buffer that holds them whole, so
// showing a long dialogue line in the inspector never cuts it.
static const size_t kTextEditBufferSize = 2048;

void SetInspectorIdSuffix(const std::string& name) {
  inspectorIdSuffix = "##" + name;
}

static void DrawLabel(const char* label) {
  ImGui::Text("%s", label);  // a label is text, never a format
  ImGui::SameLine(0.0f, -1.0f);
}

// ImGui hides what follows "##" but still hashes it into the id. Suffix "##Player" and label
// "Speed" give "##PlayerSpeed", so equal labels under different suffixes stay separate items,
// while two equal labels under one suffix would share an id.
static std::string ItemId(const char* label) {
  return inspectorIdSuffix + label;
}

// Must follow its widget directly, since ImGui answers for the last item submitted.
static void NoteItemActive() {
  if (ImGui::IsItemActive()) guiItemActive = true;
}

bool InspectBool(const char* label, bool& flag) {
  if (inspectorIdSuffix.empty()) return false;
  DrawLabel(label);
  bool changed = ImGui::Checkbox(ItemId(label).c_str(), &flag);
  NoteItemActive();
  return changed;
}

// Kind 2 gives a box to type in; any other kind gives a field dragged by one unit per pixel.
bool DrawIntField(const char* label, int& value, int kind) {
  DrawLabel(label);
  std::string id = ItemId(label);
  bool changed = false;
  if (kind == 2) {
    changed = ImGui::InputScalar(id.c_str(), ImGuiDataType_S32, &value, nullptr, nullptr, "%d");
  } else {
    const int noLimit = 0;  // equal limits: no clamp
    changed = ImGui::DragScalar(id.c_str(), ImGuiDataType_S32, &value, 1.0f, &noLimit, &noLimit, "%d");
  }
  NoteItemActive();
  return changed;
}

bool InspectInt(const char* label, int& value, int kind) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawIntField(label, value, kind);
}

bool InspectUInt(const char* label, unsigned int& value) {
  if (inspectorIdSuffix.empty()) return false;
  DrawLabel(label);
  // No limits are passed, so the value may take the whole range of its type.
  bool changed = ImGui::DragScalar(ItemId(label).c_str(), ImGuiDataType_U32, &value, 1.0f);
  NoteItemActive();
  return changed;
}

bool InspectUInt64(const char* label, uint64_t& value) {
  if (inspectorIdSuffix.empty()) return false;
  DrawLabel(label);
  bool changed = ImGui::DragScalar(ItemId(label).c_str(), ImGuiDataType_U64, &value, 1.0f);
  NoteItemActive();
  return changed;
}

bool DrawFloatField(const char* label, float& value, int kind) {
  DrawLabel(label);
  std::string id = ItemId(label);
  bool changed = false;
  if (kind == 2) {
    // Zero steps leave out the "-" and "+" buttons, and the flag lets the user type exponents such
    // as 1e-3.
    changed = ImGui::InputFloat(id.c_str(), &value, 0.0f, 0.0f, "%f", ImGuiInputTextFlags_CharsScientific);
  } else {
    const float noLimit = 0.0f;
    changed = ImGui::DragScalar(id.c_str(), ImGuiDataType_Float, &value, 0.05f, &noLimit, &noLimit, "%.3f");
  }
  NoteItemActive();
  return changed;
}

bool InspectFloat(const char* label, float& value, int kind) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawFloatField(label, value, kind);
}

bool DrawVec2Field(const char* label, vec2& value) {
  DrawLabel(label);
  // ImGui edits a plain float array, so the value is copied in and out and nothing depends on how
  // vec2 is laid out.
  float copy[2] = {value.x, value.y};
  bool changed = ImGui::DragFloat2(ItemId(label).c_str(), copy, 0.05f, 0.0f, 0.0f, "%.3f");
  NoteItemActive();
  value = vec2{copy[0], copy[1]};
  return changed;
}

bool InspectVec2(const char* label, vec2& value) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawVec2Field(label, value);
}

bool InspectColour(const char* label, vec4& value) {
  if (inspectorIdSuffix.empty()) return false;
  DrawLabel(label);
  float copy[4] = {value.x, value.y, value.z, value.w};
  // A width of -1 stretches the item to the right edge; the push needs its matching pop, or later
  // widgets would inherit the width.
  ImGui::PushItemWidth(-1.0f);
  bool changed = ImGui::ColorEdit4(ItemId(label).c_str(), copy, ImGuiColorEditFlags_NoInputs);
  NoteItemActive();
  ImGui::PopItemWidth();
  value = vec4{copy[0], copy[1], copy[2], copy[3]};
  return changed;
}

bool DrawStringField(const char* label, std::string& text, int kind) {
  DrawLabel(label);
  // A 5-character text gets 2048 bytes, a 3000-character one 3001, the extra byte being the
  // terminator. The zero fill ends the copied text, and reading back stops at the first zero.
  std::vector<char> buffer(std::max(kTextEditBufferSize, text.size() + 1), '\0');
  std::copy(text.begin(), text.end(), buffer.begin());
  std::string id = ItemId(label);
  bool changed = false;
  // Kind 3 is the multi-line box; any other kind is a single line.
  if (kind == 3) {
    changed = ImGui::InputTextMultiline(id.c_str(), buffer.data(), buffer.size());
  } else {
    changed = ImGui::InputText(id.c_str(), buffer.data(), buffer.size());
  }
  NoteItemActive();
  text = buffer.data();
  return changed;
}

bool InspectString(const char* label, std::string& text, int kind) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawStringField(label, text, kind);
}

// The count box of the list widgets; a negative count becomes 0.
static bool DrawListCount(const char* label, size_t size, size_t& newSize) {
  // The box edits an int, so a larger size is capped before the cast instead of turning negative.
  int count = static_cast<int>(std::min<size_t>(size, 0x7fffffff));
  const int step = 1;
  // Used in place of step while Ctrl is held on a button.
  const int fastStep = 100;
  // After a long label the count and its "-" and "+" take what is left of the line, not more.
  ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x, 4.0f * ImGui::GetFrameHeight()));
  bool changed = ImGui::InputScalar(ItemId(label).c_str(), ImGuiDataType_S32, &count, &step, &fastStep, "%d");
  newSize = static_cast<size_t>(std::max(count, 0));
  return changed;
}

bool DrawStringListField(const char* label, std::vector<std::string>& texts) {
  DrawLabel(label);
  size_t newSize = 0;
  bool changed = DrawListCount(label, texts.size(), newSize);
  // Resizing comes before the rows, so the loop already runs over the new size: shrinking drops
  // texts from the end, growing appends empty ones.
  if (changed) texts.resize(newSize);

  std::string kept = inspectorIdSuffix;
  // Row labels repeat from list to list, so the list's label joins the suffix: "##Player" and
  // "Lines" give "##PlayerLines  Element 0". The old suffix must be put back afterwards, or every
  // later field would get a different id.
  inspectorIdSuffix += label;
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string rowLabel = "  Element " + std::to_string(i);
    if (DrawStringField(rowLabel.c_str(), texts[i], 0)) changed = true;
  }
  inspectorIdSuffix = kept;
  return changed;
}

bool InspectStringList(const char* label, std::vector<std::string>& texts) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawStringListField(label, texts);
}

// Returns true on any pick, even of the tag already set.
bool DrawTagField(const char* label, Tag& tag) {
  DrawLabel(label);
  bool picked = false;
  if (ImGui::BeginCombo(ItemId(label).c_str(), tag.name.c_str())) {
    // One index serves both labels and knownTags, so GetTagLabels has to keep the order of
    // knownTags and return no more entries than it holds.
    const std::vector<std::string> labels = GetTagLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
      // Keeps entries with equal labels apart.
      ImGui::PushID(static_cast<int>(i));
      // The whole name is picked: a long one is only shown cut.
      if (ImGui::Selectable(labels[i].c_str(), tag == knownTags[i])) {
        tag = knownTags[i];
        picked = true;
      }
      ImGui::PopID();
    }
    // Called only when BeginCombo returned true, as ImGui demands.
    ImGui::EndCombo();
  }
  return picked;
}

bool DrawTagListField(const char* label, std::vector<Tag>& tags) {
  DrawLabel(label);
  size_t newSize = 0;
  bool changed = DrawListCount(label, tags.size(), newSize);
  if (changed) tags.resize(newSize);  // added tags are "None"

  std::string kept = inspectorIdSuffix;
  // Same id scheme as in DrawStringListField: the suffix is extended for the rows and restored
  // after them.
  inspectorIdSuffix += label;
  for (size_t i = 0; i < tags.size(); ++i) {
    std::string rowLabel = "  Element " + std::to_string(i);
    if (DrawTagField(rowLabel.c_str(), tags[i])) changed = true;
  }
  inspectorIdSuffix = kept;
  return changed;
}

bool InspectTagList(const char* label, std::vector<Tag>& tags) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawTagListField(label, tags);
}

// While one of these is null, its Inspect function draws nothing and reports no change. The suffix
// is not checked on this side, so that is left to the installed function.
bool (*inspectPrefabField)(const char* label, Prefab*& prefab) = nullptr;
bool (*inspectMaterialField)(const char* label, Material*& material) = nullptr;
bool (*inspectShaderField)(const char* label, Shader*& shader) = nullptr;
bool (*inspectMeshField)(const char* label, Mesh*& mesh) = nullptr;

bool InspectPrefab(const char* label, Prefab*& prefab) {
  return inspectPrefabField != nullptr && inspectPrefabField(label, prefab);
}

bool InspectMaterial(const char* label, Material*& material) {
  return inspectMaterialField != nullptr && inspectMaterialField(label, material);
}

bool InspectShader(const char* label, Shader*& shader) {
  return inspectShaderField != nullptr && inspectShaderField(label, shader);
}

bool InspectMesh(const char* label, Mesh*& mesh) {
  return inspectMeshField != nullptr && inspectMeshField(label, mesh);
}

bool InspectPrefabList(const char* label, std::vector<Prefab*>& prefabs) {
  if (inspectorIdSuffix.empty()) return false;
  bool changed = false;
  int count = static_cast<int>(prefabs.size());
  ImGui::Text("%s", label);
  ImGui::SameLine();
  if (ImGui::InputInt((std::string("##") + label + inspectorIdSuffix).c_str(), &count, 1, 100)) {
    if (count < 0) count = 0;
    // Added slots are null until a prefab is chosen, so the row function must accept a null
    // prefab.
    prefabs.resize(static_cast<size_t>(count), nullptr);
    changed = true;
  }
  // The |= calls InspectPrefab for each row even after a change; a short-circuiting || would leave
  // the remaining rows undrawn for that frame.
  for (size_t i = 0; i < prefabs.size(); ++i)
    changed |= InspectPrefab(("  Element " + std::to_string(i)).c_str(), prefabs[i]);
  return changed;
}

bool InspectTexture(const char* label, Texture*& texture) {
  if (inspectorIdSuffix.empty() || drawTextureField == nullptr) return false;
  drawTextureField(label, texture);
  return false;
}

bool InspectTransformReference(const char* label, Transform*& transform) {
  if (inspectorIdSuffix.empty()) return false;
  DrawLabel(label);
  GameObject* object = transform ? transform->owner : nullptr;
  // The suffix stays invisible but enters the button's id: "Door" with "##Player" shows as "Door".
  const std::string text = (object ? object->name : std::string("None(Transform)")) +
                           inspectorIdSuffix;
  ImGui::Button(text.c_str());
  // Selecting the target in the inspector belongs to the editor; the drop target is ours.
  if (ImGui::BeginDragDropTarget()) {
    if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("GAMEOBJECT")) {
      // The payload holds a pointer to the object, not the object itself; the size is checked
      // before the bytes are read as one.
      if (payload->DataSize == sizeof(GameObject*)) {
        GameObject* dropped = *static_cast<GameObject* const*>(payload->Data);
        // The transform is embedded in its object, so this reference is valid only as long as the
        // dropped object lives.
        if (dropped) transform = &dropped->transform;
      }
    }
    ImGui::EndDragDropTarget();
  }
  ImGui::SameLine();
  ImGui::Text("%s", label);
  return false;
}
