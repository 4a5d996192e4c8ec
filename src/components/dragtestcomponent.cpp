/*
 * Shows four asset references in the inspector and saves only the class line.
 */
#include "components/dragtestcomponent.h"

#include "objects/inspectorwidgets.h"

std::string DragTestComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool DragTestComponent::Deserialize(std::istream& stream) { return true; }

Component* DragTestComponent::Clone() { return new DragTestComponent(*this); }

void DragTestComponent::DrawInspector() {
  // Results are joined with |=, which does not short-circuit, so later fields are still drawn
  // after a change.
  bool changed = InspectMesh("mesh", mesh);
  if (!inspectorIdSuffix.empty()) changed |= InspectShader("shader", shader);
  changed |= InspectMaterial("mat", mat);
  changed |= InspectTexture("tex", tex);
  if (changed) OnInspectorChanged();
}
