/*
 * Holds each player's sound entries and starts, delays, pauses and stops them through SoundSystem
 * and fmodSystem. Reset ties a player to the sound names of a component on the same object and
 * puts it in the soundPlayers registry, as Clone does for a copy. Play starts an entry at once or
 * marks it pending. The free functions at the end walk the registry, so an unregistered player
 * gets no delayed plays and no focus handling.
 */
#include "components/soundplayer.h"

#include <imgui.h>

#include <algorithm>

#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "components/canplaysound.h"

std::vector<SoundPlayer*> soundPlayers;
bool (*acceptSoundFileDrop)(std::string& path) = nullptr;

namespace {

// Refuses a duplicate: it would be served twice per step, and the destructor, which erases one
// match, would leave the other pointer dangling.
void RegisterPlayer(SoundPlayer* player) {
  if (std::find(soundPlayers.begin(), soundPlayers.end(), player) == soundPlayers.end()) {
    soundPlayers.push_back(player);
  }
}

// A path, a delay and a type; the inspector draws its own rows (a drop target, a type combo).
void EntryFields(FieldVisitor& v, SoundEntry& entry) {
  v.Field("Path", entry.path);
  v.Field("Delay", entry.delay);
  v.Field("Type", entry.type);
}

}  // namespace

const char* SoundTypeName(int32_t type) {
  switch (type) {
    case Effect: return "Effect";
    case Background: return "Background";
    case Interruptible: return "Interruptible";
    default: return "Unknown";
  }
}

void SoundPlayer::Fields(FieldVisitor& v) { RecordsOf(v, "Sounds", entries_, EntryFields, {.inspected = false}); }

std::string SoundPlayer::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

// A block whose count cannot be read holds no sounds.
bool SoundPlayer::Deserialize(std::istream& stream) {
  entries_.clear();
  return ReadFieldsOf(stream, *this);
}

// Stops the two kept types; an Effect is not stopped here. The registry has to lose the pointer,
// since the walks below dereference what it holds.
SoundPlayer::~SoundPlayer() {
  for (SoundEntry& entry : entries_) {
    if ((entry.type == Background || entry.type == Interruptible) && fmodSystem && !entry.channel.IsNone()) {
      fmodSystem->Stop(entry.channel);
    }
  }
  auto found = std::find(soundPlayers.begin(), soundPlayers.end(), this);
  if (found != soundPlayers.end()) soundPlayers.erase(found);
}

Component* SoundPlayer::Clone() {
  // A copy owns no channel of the original and is served like any other player.
  SoundPlayer* copy = new SoundPlayer(*this);
  for (SoundEntry& entry : copy->entries_) {
    entry.channel = {};
    entry.pausedByFocusLoss = false;
  }
  RegisterPlayer(copy);
  return copy;
}

// Entries are matched to names by position: three entries against five names gain two blank ones
// at the end. With no CanPlaySound on the object the entries stay as they are and the list pointer
// becomes null, which DrawInspector reports.
void SoundPlayer::Reset() {
  RegisterPlayer(this);
  if (!owner) return;
  for (Component* component : owner->components) {
    CanPlaySound* maker = dynamic_cast<CanPlaySound*>(component);
    if (!maker) continue;
    soundIdentifiers_ = maker->GetSoundIdentifiers();
    if (soundIdentifiers_) entries_.resize(soundIdentifiers_->size());
    return;
  }
  soundIdentifiers_ = nullptr;
}

// Calling this again during a delay starts the wait over, because elapsed returns to zero.
void SoundPlayer::Play(int index) {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return;
  SoundEntry& entry = entries_[index];
  entry.elapsed = 0.f;
  if (entry.delay <= 0.f) {
    entry.pending = 0;
    SoundSystem::Play(entry.path, entry.type, entry.channel);
  } else {
    entry.pending = 1;
  }
}

void SoundPlayer::DrawInspector() {
  if (!soundIdentifiers_) {
    ImGui::TextWrapped(
        "No components that can play sound were found before this component, please attach one and "
        "reattach this.");
    return;
  }
  // The name list may have changed length since Reset, and the loop below indexes both lists with
  // the same i.
  entries_.resize(soundIdentifiers_->size());
  // The picked index is stored as the entry's type, so this order has to match the SoundType
  // values.
  static const char* const typeNames[] = {"Effect", "Background", "Interruptible"};
  for (size_t i = 0; i < soundIdentifiers_->size(); ++i) {
    SoundEntry& entry = entries_[i];
    ImGui::PushID(static_cast<int>(i));
    ImGui::Text("%s", (*soundIdentifiers_)[i].c_str());
    ImGui::SameLine();
    ImGui::Button(entry.path.c_str());
    std::string dropped;
    // Has to follow the path button directly, because the hook tests the item drawn last.
    if (acceptSoundFileDrop && acceptSoundFileDrop(dropped)) entry.path = dropped;
    InspectFloat("Delay", entry.delay, 0);
    const std::string typeLabel = std::string("Type: ") + SoundTypeName(entry.type);
    if (ImGui::Button(typeLabel.c_str())) {
      entry.typeComboOpen = !entry.typeComboOpen;
      // -1 stands for no choice yet, so picking the type already set still counts and closes the
      // combo.
      entry.typeComboChoice = -1;
    }
    if (entry.typeComboOpen) {
      ImGui::PushItemWidth(-1);
      ImGui::Combo("##Types", &entry.typeComboChoice, typeNames, 3);
      ImGui::PopItemWidth();
      if (entry.typeComboChoice >= 0) {
        entry.type = entry.typeComboChoice;
        entry.typeComboOpen = false;
      }
    }
    ImGui::PopID();
    ImGui::Separator();
  }
}

void ServeSoundPlayers(float stepSeconds) {
  for (SoundPlayer* player : soundPlayers) {
    for (SoundEntry& entry : player->entries_) SoundSystem::ServeDelayedPlay(entry, stepSeconds);
  }
}

void PauseSoundPlayersForFocusLoss() {
  for (SoundPlayer* player : soundPlayers) {
    for (SoundEntry& entry : player->entries_) SoundSystem::PauseForFocusLoss(entry);
  }
}

void ResumeSoundPlayersAfterFocusLoss() {
  for (SoundPlayer* player : soundPlayers) {
    for (SoundEntry& entry : player->entries_) SoundSystem::ResumeAfterFocusLoss(entry);
  }
}

void PauseAndRewindSoundPlayers() {
  if (!fmodSystem) return;
  for (SoundPlayer* player : soundPlayers) {
    for (SoundEntry& entry : player->entries_) {
      // An entry that holds no channel has nothing to pause.
      if (entry.channel.IsNone()) continue;
      fmodSystem->SetPaused(entry.channel, true);
      fmodSystem->SetPosition(entry.channel, 0);
    }
  }
}
