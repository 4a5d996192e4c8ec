#pragma once
#include <istream>
#include <string>

// Anything that stores itself as value lines: components, tags and a few plain records.
class ISerializable {
 public:
  virtual std::string Serialize() = 0;
  virtual bool Deserialize(std::istream& stream) = 0;

 protected:
  // Never deleted through this interface; Component declares the virtual destructor.
  ~ISerializable() = default;
};
