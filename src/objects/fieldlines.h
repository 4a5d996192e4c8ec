#pragma once
#include <istream>
#include <string>

// The two line forms the object model itself needs (the enabled flag and tag names). The full
// value serialisers build on the same forms; these stay small and log nothing themselves.
namespace FieldLines {

// One line of any length, without its line end ("\n" or "\r\n"); false at the end of input.
bool ReadLine(std::istream& stream, std::string& line);

// "1\n" or "0\n".
std::string WriteBool(bool value);
// A line holding a decimal number; any non-zero number is true. False (value kept) otherwise.
bool ReadBool(std::istream& stream, bool& value);

// Line feeds stored as byte 0x7F, an empty text as "None".
std::string WriteText(const std::string& text);
// Byte 0x7F turned back into line feeds; false only at the end of input.
bool ReadText(std::istream& stream, std::string& text);

}  // namespace FieldLines
