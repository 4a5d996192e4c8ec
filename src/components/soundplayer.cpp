#include "components/soundplayer.h"

#include <imgui.h>

#include <algorithm>

#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "components/canplaysound.h"

std::vector<SoundPlayer*> soundPlayers;
bool (*acceptSoundFileDrop)(std::string& path) = nullptr;

namespace {

void RegisterPlayer(SoundPlayer* player) {
  if (std::find(soundPlayers.begin(), soundPlayers.end(), player) == soundPlayers.end()) {
    soundPlayers.push_back(player);
  }
}

// Lines left in the stream, without moving it: a count beyond what the block holds is cut.
size_t RemainingLines(std::istream& stream) {
  const std::streampos start = stream.tellg();
  if (start == std::streampos(-1)) return 0;
  size_t lines = 0;
  bool pendingText = false;
  for (int c = stream.get(); c != std::char_traits<char>::eof(); c = stream.get()) {
    if (c == '\n') {
      ++lines;
      pendingText = false;
    } else {
      pendingText = true;
    }
  }
  stream.clear();
  stream.seekg(start);
  return lines + (pendingText ? 1 : 0);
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

std::string SoundPlayer::Serialize() {
  std::string text = std::string(TypeName) + "\n" + WriteFields(static_cast<int>(entries_.size()));
  for (const SoundEntry& entry : entries_) text += WriteFields(entry.path, entry.delay, static_cast<int>(entry.type));
  return text;
}

bool SoundPlayer::Deserialize(std::istream& stream) {
  int count = 0;
  if (!ReadFields(stream, count)) {
    entries_.clear();
    return false;
  }
  if (count < 0) {
    LogDebugConsole("SoundPlayer entry count " + std::to_string(count) + " is negative; read as 0");
    count = 0;
  }
  const size_t holds = (RemainingLines(stream) + 2) / 3;
  if (static_cast<size_t>(count) > holds) {
    LogDebugConsole("SoundPlayer entry count " + std::to_string(count) + " is more than its block holds; cut to " +
                    std::to_string(holds));
    count = static_cast<int>(holds);
  }
  entries_.resize(static_cast<size_t>(count));
  for (SoundEntry& entry : entries_) {
    int type = 0;
    const bool ok = ReadFields(stream, entry.path, entry.delay, type);
    entry.type = type;
    if (!ok) return false;
  }
  return true;
}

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
  entries_.resize(soundIdentifiers_->size());
  static const char* const typeNames[] = {"Effect", "Background", "Interruptible"};
  for (size_t i = 0; i < soundIdentifiers_->size(); ++i) {
    SoundEntry& entry = entries_[i];
    ImGui::PushID(static_cast<int>(i));
    ImGui::Text("%s", (*soundIdentifiers_)[i].c_str());
    ImGui::SameLine();
    ImGui::Button(entry.path.c_str());
    std::string dropped;
    if (acceptSoundFileDrop && acceptSoundFileDrop(dropped)) entry.path = dropped;
    InspectFloat("Delay", entry.delay, 0);
    const std::string typeLabel = std::string("Type: ") + SoundTypeName(entry.type);
    if (ImGui::Button(typeLabel.c_str())) {
      entry.typeComboOpen = !entry.typeComboOpen;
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
      if (entry.channel.IsNone()) continue;
      fmodSystem->SetPaused(entry.channel, true);
      fmodSystem->SetPosition(entry.channel, 0);
    }
  }
}
