#pragma once
#include "objects/component.h"

class Material;
class Mesh;
class Shader;
class Texture;

// Exercises the inspector's reference fields; its references are not saved.
class DragTestComponent : public Component {
 public:
  static constexpr const char* TypeName = "class DragTestComponent";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void DrawInspector() override;

  Mesh* mesh = nullptr;
  Shader* shader = nullptr;
  Material* mat = nullptr;
  Texture* tex = nullptr;
};
