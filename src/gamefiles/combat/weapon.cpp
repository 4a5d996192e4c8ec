/*
 * Stores which bullet pool a shooter uses and its damage factor, and lets both be read, written
 * and edited. Deserialize keeps the type within 0 to WeaponNone, while DrawInspector offers only
 * the types that have a name.
 */
#include "gamefiles/combat/weapon.h"

#include <imgui.h>

#include "objects/inspectorwidgets.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"

namespace {
// Indexed by weapon type, so the order must match the enum's values 0 to 4.
const char* const kWeaponTypeNames[] = {"Mask Offence", "Mask Utility", "Player Offence",
                                        "Flower Turret", "Boss Rock Throw"};
constexpr int kShownTypes = 5;
}  // namespace

std::string Weapon::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool Weapon::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // A type beyond the table would index past the pools; such a line fires nothing.
  if (weaponType_ < 0 || weaponType_ > WeaponNone) {
    LogDebugConsole("Weapon: unknown \"Weapon Type\" " + std::to_string(weaponType_) + ", firing nothing");
    // Both -1 and 6 end up as 5 here, while the result still reports only whether the fields were
    // read.
    weaponType_ = WeaponNone;
  }
  return ok;
}

// The type is picked from a combo of its names, drawn by DrawInspector.
void Weapon::Fields(FieldVisitor& v) {
  v.Field("Weapon Type", weaponType_, {.inspected = false});
  v.Field("Damage Multiplier", damageMultiplier_);
}

Component* Weapon::Clone() { return new Weapon(*this); }

void Weapon::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  ImGui::Text("Weapon Type");
  ImGui::SameLine();
  const int shown = weaponType_ >= 1 && weaponType_ < kShownTypes ? weaponType_ : 0;
  // ImGui hides what follows ## but uses it for the id, so the suffix can keep the combos of
  // several weapons apart.
  const std::string comboId = "##Weapon Type" + inspectorIdSuffix;
  if (ImGui::BeginCombo(comboId.c_str(), kWeaponTypeNames[shown])) {
    weaponType_ = shown;
    for (int i = 0; i < kShownTypes; ++i) {
      const bool selected = i == shown;
      if (ImGui::Selectable(kWeaponTypeNames[i], selected)) weaponType_ = i;
      if (selected) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
  }
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
