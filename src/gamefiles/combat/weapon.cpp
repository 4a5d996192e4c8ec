#include "gamefiles/combat/weapon.h"

#include <imgui.h>

#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

namespace {
const char* const kWeaponTypeNames[] = {"Mask Offence", "Mask Utility", "Player Offence",
                                        "Flower Turret", "Boss Rock Throw"};
constexpr int kShownTypes = 5;
}  // namespace

std::string Weapon::Serialize() {
  return std::string(TypeName) + "\n" +
         WriteFields(static_cast<unsigned int>(weaponType_), damageMultiplier_);
}

bool Weapon::Deserialize(std::istream& stream) {
  unsigned int type = static_cast<unsigned int>(weaponType_);
  const bool ok = ReadFields(stream, type, damageMultiplier_);
  // A type beyond the table would index past the pools; such a line fires nothing.
  weaponType_ = type <= WeaponNone ? static_cast<int>(type) : WeaponNone;
  return ok;
}

Component* Weapon::Clone() { return new Weapon(*this); }

void Weapon::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  ImGui::Text("Weapon Type");
  ImGui::SameLine();
  const int shown = weaponType_ >= 1 && weaponType_ < kShownTypes ? weaponType_ : 0;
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
  if (InspectFloat("Damage Multiplier", damageMultiplier_)) OnInspectorChanged();
}
