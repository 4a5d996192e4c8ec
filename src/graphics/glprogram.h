#pragma once
#include <cstdint>
#include <string>

// The renderer's one compile-and-link passage: the shader files' programs and the sprite batch's
// variant of them both come through here. Every GL call is checked as GL_CALL checks it; what the
// driver says of a failed stage or link goes back to the caller, which decides whether to report.
namespace GLProgram {

// The compiled stage, or 0 when it does not compile (the driver's log then in `log`).
uint32_t CompileStage(uint32_t type, const std::string& source, std::string* log);
// A new program of the given stages (0 entries left out), linked; the stages are deleted after
// the link. `linked` says whether it linked; the driver's log then goes to `log`.
uint32_t Link(const uint32_t* stages, int count, bool* linked, std::string* log);
// The program's info log (the link or validation report).
std::string ProgramLog(uint32_t program);

}  // namespace GLProgram
