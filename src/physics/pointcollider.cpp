/*
 * Copies, saves and loads a probe point, writing its own field first and the base collider's block
 * second; loading must read them in that same order.
 */
#include "physics/pointcollider.h"

#include "objects/fieldvisitor.h"
#include "objects/serialization.h"

Component* PointCollider::Clone() { return new PointCollider(*this); }

std::string PointCollider::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Collider::Serialize(); }

bool PointCollider::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this) && ReadBaseBlock(stream); }

// The inspector shows the collider's rows only.
void PointCollider::Fields(FieldVisitor& v) { v.Field("Point", point, {.inspected = false}); }
