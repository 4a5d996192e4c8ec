/*
 * Builds the callback records of the menu, level and editor states and hands them to the
 * program-state table, which has to be filled before the main loop runs a state.
 */
#include "system/shell/programstates.h"

#include "editor/editorstate.h"
#include "system/programstate.h"
#include "system/shell/levelstate.h"
#include "system/shell/menustate.h"

void FillGameProgramStates() {
  const StateCallback nothing = NoOpState().init;
  // The launcher menu has no init of its own.
  const ProgramState menu = {MenuState::Load, nothing,        MenuState::Update,
                             MenuState::Draw, MenuState::Free, MenuState::Unload};
  const ProgramState level = {LevelState::Load, LevelState::Init,   LevelState::Update,
                              LevelState::Draw, LevelState::Free,   LevelState::Unload};
  const ProgramState editor = {EditorState::Load, EditorState::Init,   EditorState::Update,
                               EditorState::Draw, EditorState::Free,   EditorState::Unload};
  // All three arguments share one type, so swapped ones would still compile.
  FillProgramStates(menu, level, editor);
}
