/*
 * Walks one list of field calls with three different visitors: a writer that appends value lines,
 * a reader that takes them back in the same order, and an inspector that draws an editable row for
 * each. The functions at the end wrap a list, or a component's virtual Fields, in the fitting
 * visitor and return its text, its ok flag or its changed flag. Labels matter only to the
 * inspector and to messages, so the order of the calls is the file format. Each visitor carries
 * its state through the whole walk, so each walk or run of walks starts with a new one.
 */
#include "objects/fieldvisitor.h"

#include <algorithm>
#include <cstring>

#include <imgui.h>

#include "objects/component.h"
#include "system/debugconsole.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"

// --- writer ---

void FieldWriter::Field(const char*, bool& value, FieldOptions o) { if (o.stored) text += WriteBoolField(value); }
// The label is not written, so reordering, adding or removing a stored field shifts every value
// after it in existing files.
void FieldWriter::Field(const char*, int& value, FieldOptions o) { if (o.stored) text += WriteIntField(value); }
void FieldWriter::Field(const char*, unsigned int& value, FieldOptions o) { if (o.stored) text += WriteUIntField(value); }
void FieldWriter::Field(const char*, uint64_t& value, FieldOptions o) { if (o.stored) text += WriteUInt64Field(value); }
void FieldWriter::Field(const char*, float& value, FieldOptions o) { if (o.stored) text += WriteFloatField(value); }
void FieldWriter::Field(const char*, vec2& value, FieldOptions o) { if (o.stored) text += WriteVec2Field(value); }
void FieldWriter::Field(const char*, vec4& colour, FieldOptions o) { if (o.stored) text += WriteVec4Field(colour); }
void FieldWriter::Field(const char*, std::string& value, FieldOptions o) { if (o.stored) text += WriteStringField(value); }
void FieldWriter::Field(const char*, std::vector<std::string>& texts, FieldOptions o) {
  if (o.stored) text += WriteStringList(texts);
}
void FieldWriter::Field(const char*, std::vector<Tag>& tags, FieldOptions o) { if (o.stored) text += WriteTagList(tags); }
void FieldWriter::Field(const char*, Texture*& texture, FieldOptions o) {
  if (o.stored) text += WriteTextureReference(texture);
}
void FieldWriter::Field(const char*, Material*& material, FieldOptions o) {
  if (o.stored) text += WriteMaterialReference(material);
}
void FieldWriter::Field(const char*, Prefab*& prefab, FieldOptions o) {
  if (o.stored) text += WritePrefabReference(prefab);
}

void FieldWriter::Field(const char*, std::vector<Prefab*>& prefabs, FieldOptions o) {
  if (!o.stored) return;
  // The count line comes first: two prefabs give "2" and then two references.
  text += WriteUInt64Field(prefabs.size());
  for (const Prefab* prefab : prefabs) text += WritePrefabReference(prefab);
}

void FieldWriter::Records(const char*, const RecordList& records, FieldOptions o) {
  if (!o.stored) return;
  text += WriteIntField(static_cast<int>(records.count));
  // The header has to stay between the count and the records, where FieldReader::Records expects
  // it.
  if (records.header) records.header(*this);
  for (size_t i = 0; i < records.count; ++i) records.fields(*this, i);
}

void FieldWriter::Entries(const char* label, unsigned int& count, const EntryLists& entries,
                          FieldOptions o) {
  if (!o.stored) return;
  Field(label, count, o);
  // The lists are stored one after another, not entry by entry, and each repeats a count: 3
  // entries in two lists give 3, then 3 and the first list's elements, then 3 and the second
  // list's elements.
  for (const EntryList& list : entries.lists) Records(list.label, list.elements, o);
}

// --- reader ---

bool FieldReader::Open(const FieldOptions& options) {
  // Tested first, so a row that is never in the file can neither fail nor use up a line.
  if (!options.stored) return false;
  if (ok && in_.eof()) Take(false);  // the end of the stream fails the value, as a bad line does
  return ok;
}

// Logs a failure once per walk: ok turns false here, and Open then turns away every later value
// without calling this again.
void FieldReader::Take(bool converted) {
  if (converted) return;
  LogDeserializeError();
  ok = false;
}

void FieldReader::Field(const char*, bool& value, FieldOptions o) { if (Open(o)) Take(ReadBoolField(in_, value)); }
void FieldReader::Field(const char*, int& value, FieldOptions o) { if (Open(o)) Take(ReadIntField(in_, value)); }
void FieldReader::Field(const char*, unsigned int& value, FieldOptions o) { if (Open(o)) Take(ReadIntField(in_, value)); }
void FieldReader::Field(const char*, uint64_t& value, FieldOptions o) { if (Open(o)) Take(ReadUInt64Field(in_, value)); }
void FieldReader::Field(const char*, float& value, FieldOptions o) { if (Open(o)) Take(ReadFloatField(in_, value)); }
void FieldReader::Field(const char*, vec2& value, FieldOptions o) { if (Open(o)) Take(ReadVec2Field(in_, value)); }
void FieldReader::Field(const char*, vec4& colour, FieldOptions o) { if (Open(o)) Take(ReadVec4Field(in_, colour)); }
void FieldReader::Field(const char*, std::string& text, FieldOptions o) { if (Open(o)) Take(ReadStringField(in_, text)); }
void FieldReader::Field(const char*, std::vector<std::string>& texts, FieldOptions o) {
  if (Open(o)) Take(ReadStringList(in_, texts));
}
void FieldReader::Field(const char*, std::vector<Tag>& tags, FieldOptions o) { if (Open(o)) Take(ReadTagList(in_, tags)); }
void FieldReader::Field(const char*, Texture*& texture, FieldOptions o) {
  if (Open(o)) Take(ReadTextureField(in_, texture));
}
void FieldReader::Field(const char*, Material*& material, FieldOptions o) {
  if (Open(o)) Take(ReadMaterialReference(in_, material));
}
void FieldReader::Field(const char*, Prefab*& prefab, FieldOptions o) {
  if (Open(o)) Take(ReadPrefabReference(in_, prefab));
}
void FieldReader::Field(const char*, std::vector<Prefab*>& prefabs, FieldOptions o) {
  if (Open(o)) Take(ReadField(in_, prefabs));
}

void FieldReader::Records(const char* label, const RecordList& records, FieldOptions o) {
  if (!Open(o)) return;
  size_t count = 0;
  if (!ReadListCount(in_, count)) {
    // A bad count leaves the records held before untouched, since resize has not run yet.
    Take(false);
    return;
  }
  if (records.header) records.header(*this);
  records.resize(count);  // also after a header that stopped: the class holds what was read
  // A class that holds fewer records than the count asks for gets only those read; indexing past
  // them would be out of range.
  if (records.held) count = std::min(count, records.held());
  for (size_t i = 0; i < count && ok; ++i) {
    if (in_.peek() == std::char_traits<char>::eof()) {
      // peek sets failbit when the stream had already reached its end. Only that bit is cleared:
      // eofbit stays, so a stored field after this list still fails in Open.
      in_.clear(in_.rdstate() & ~std::ios::failbit);
      LogDebugConsole(std::string(label) + ": the block holds " + std::to_string(i) + " of its " +
                      std::to_string(count) + " records");
      // With a count of 5 and lines for 3 records, i is 3 here and the list shrinks to 3. ok stays
      // true, because a list cut off between records is not a failed value; one cut off inside a
      // record fails through its field.
      records.resize(i);
      return;
    }
    records.fields(*this, i);
  }
}

void FieldReader::Entries(const char* label, unsigned int& count, const EntryLists& entries,
                          FieldOptions o) {
  // The count is not compared with the lists' own counts, so they can differ after reading. If it
  // fails, Open makes each Records call below return at once.
  Field(label, count, o);
  for (const EntryList& list : entries.lists) Records(list.label, list.elements, o);
}

// --- inspector ---

bool FieldInspector::Shows(const char* label, const FieldOptions& options) {
  if (!options.inspected) return false;
  // Labels are compared as text, because equal literals need not share an address.
  if (only != nullptr && std::strcmp(label, only) != 0) return false;
  for (const char* drawn : skipped) {
    if (std::strcmp(label, drawn) == 0) return false;
  }
  // Counted before the heading and the flags are looked at, so a row that is merely hidden is not
  // reported as naming no field. Labels filtered out above also leave the open heading alone.
  ++matched;
  // Entered even when a flag then hides the row, so the heading shows although all its rows may be
  // hidden.
  EnterGroup(options.group);
  if (options.group != nullptr && !groupOpen_) return false;
  if (options.shownWhen != nullptr && !*options.shownWhen) return false;
  if (options.hiddenWhen != nullptr && *options.hiddenWhen) return false;
  return true;
}

void FieldInspector::EnterGroup(const char* group) {
  const bool same = group == group_ || (group != nullptr && group_ != nullptr && std::strcmp(group, group_) == 0);
  if (same) return;
  // ImGui wants TreePop only after a TreeNode that returned true, which is what groupOpen_
  // records.
  if (groupOpen_) ImGui::TreePop();
  group_ = group;
  // With an empty id suffix nothing is drawn, so the heading counts as closed and its rows are
  // left out as well.
  groupOpen_ = group != nullptr && !inspectorIdSuffix.empty() && ImGui::TreeNode(group);
}

void FieldInspector::Field(const char* label, bool& value, FieldOptions options) {
  // The |= draws the row even when an earlier one has already changed; a short-circuiting || would
  // make it vanish for that frame.
  if (Shows(label, options)) changed |= InspectBool(label, value);
}
void FieldInspector::Field(const char* label, int& value, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectInt(label, value, options.kind);
}
void FieldInspector::Field(const char* label, unsigned int& value, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectUInt(label, value);
}
void FieldInspector::Field(const char* label, uint64_t& value, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectUInt64(label, value);
}
void FieldInspector::Field(const char* label, float& value, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectFloat(label, value, options.kind);
}
void FieldInspector::Field(const char* label, vec2& value, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectVec2(label, value);
}
void FieldInspector::Field(const char* label, vec4& colour, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectColour(label, colour);
}
void FieldInspector::Field(const char* label, std::string& text, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectString(label, text, options.kind);
}
void FieldInspector::Field(const char* label, std::vector<std::string>& texts, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectStringList(label, texts);
}
void FieldInspector::Field(const char* label, std::vector<Tag>& tags, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectTagList(label, tags);
}
void FieldInspector::Field(const char* label, Texture*& texture, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectTexture(label, texture);
}
void FieldInspector::Field(const char* label, Material*& material, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectMaterial(label, material);
}

void FieldInspector::Field(const char* label, Prefab*& prefab, FieldOptions options) {
  if (!Shows(label, options)) return;
  if (options.kind == kInspectTextBox) {
    // The box edits a copy of the path; the pointer is looked up again only when the text changed.
    // No prefab shows as "None".
    std::string path = prefab != nullptr ? prefab->path : std::string("None");
    if (InspectString(label, path)) {
      prefab = GameObjectUtility::GetPrefab(path);
      changed = true;
    }
    return;
  }
  changed |= InspectPrefab(label, prefab);
}

void FieldInspector::Field(const char* label, std::vector<Prefab*>& prefabs, FieldOptions options) {
  if (Shows(label, options)) changed |= InspectPrefabList(label, prefabs);
}

void FieldInspector::Records(const char* label, const RecordList& records, FieldOptions options) {
  if (!Shows(label, options)) return;
  size_t shown = records.count;
  uint64_t count = shown;
  // The edit goes to a copy, so a count above kMaxListCount is ignored and the records stay as
  // they are.
  if (InspectUInt64(label, count) && count <= kMaxListCount) {
    // records.count is a snapshot from before the resize, so the new number has to be carried in
    // shown.
    shown = static_cast<size_t>(count);
    records.resize(shown);
    changed = true;
  }
  if (records.header) records.header(*this);
  if (records.held) shown = std::min(shown, records.held());
  DrawWhole([&] {
    for (size_t i = 0; i < shown; ++i) {
      // Records repeat the same field labels; the index keeps their ImGui ids apart.
      ImGui::PushID(static_cast<int>(i));
      ImGui::Text("%s %zu", label, i);
      records.fields(*this, i);
      ImGui::PopID();
    }
  });
}

void FieldInspector::Entries(const char* label, unsigned int& count, const EntryLists& entries,
                             FieldOptions options) {
  if (!Shows(label, options)) return;
  // Only entries every list holds (a file may disagree with its count).
  size_t shown = count;
  // With a count of 4 and lists of 4 and 3 elements, only 3 entries are drawn, so no list is
  // indexed past its end.
  for (const EntryList& list : entries.lists) shown = std::min(shown, list.elements.count);
  if (InspectUInt(label, count)) {
    // Unlike in Records, a count that is too large is cut to the limit instead of being ignored,
    // since the edit has already gone into the field itself.
    count = static_cast<unsigned int>(std::min<size_t>(count, kMaxListCount));
    for (const EntryList& list : entries.lists) list.elements.resize(count);
    shown = count;
    changed = true;
  }
  if (entries.spaced) ImGui::NewLine();
  DrawWhole([&] {
    for (size_t i = 0; i < shown; ++i) {
      for (size_t n = 0; n < entries.lists.size(); ++n) {
        // With a drawOrder of {1, 0} each entry shows the second list's element before the
        // first's. Positions beyond the order fall back to file order.
        const size_t drawn = n < entries.drawOrder.size() ? entries.drawOrder[n] : n;
        if (drawn < entries.lists.size()) entries.lists[drawn].elements.fields(*this, i);
      }
      if (entries.spaced) ImGui::NewLine();
    }
  });
}

// A list's rows are drawn whole, whatever labels the walk is filtering.
void FieldInspector::DrawWhole(const std::function<void()>& rows) {
  // The filters are kept in locals, so a record list inside a record saves and restores its own
  // set in turn.
  const char* kept = only;
  std::vector<const char*> keptSkipped = std::move(skipped);
  only = nullptr;
  skipped.clear();
  const int matchedBefore = matched;
  rows();
  // Fields inside the rows must not count as matches for the label being looked for; the list
  // itself was counted in Shows.
  matched = matchedBefore;
  only = kept;
  skipped = std::move(keptSkipped);
}

// --- lists ---

std::string WriteFieldList(const FieldList& fields) {
  FieldWriter writer;
  fields(writer);
  return writer.text;
}

bool ReadFieldList(std::istream& in, const FieldList& fields) {
  FieldReader reader(in);
  // The values go straight into the fields, so after a false result those before the bad one hold
  // the new data.
  fields(reader);
  return reader.ok;
}

// One inspector for all the rows, so rows of one heading drawn in a row share it.
bool InspectFieldRows(const FieldList& fields, std::initializer_list<const char*> labels) {
  FieldInspector rows;
  for (const char* label : labels) {
    // Each label costs a full walk of the list: three labels mean three walks, each drawing only
    // the fields with that label.
    rows.only = label;
    rows.matched = 0;
    fields(rows);
    if (rows.matched == 0) {
      LogDebugConsole("Inspector" + inspectorIdSuffix + ": \"" + label + "\" names no field");
    }
  }
  // Closed once after all the walks; closing inside the loop would draw a shared heading again for
  // each label.
  rows.EndGroup();
  return rows.changed;
}

bool InspectFieldList(const FieldList& fields, std::initializer_list<const char*> order) {
  // Stored first so that the second walk happens whatever this one returns. With an empty order it
  // draws nothing, and the walk below draws all the rows.
  const bool ordered = InspectFieldRows(fields, order);
  FieldInspector rest;
  rest.skipped.assign(order.begin(), order.end());
  fields(rest);
  rest.EndGroup();
  return ordered || rest.changed;
}

std::string WriteFieldsOf(Component& component) {
  // Fields is virtual, so this covers the block of the component's actual class; a base class's
  // block is written only if that Fields lists it.
  return WriteFieldList([&component](FieldVisitor& v) { component.Fields(v); });
}

bool ReadFieldsOf(std::istream& in, Component& component) {
  return ReadFieldList(in, [&component](FieldVisitor& v) { component.Fields(v); });
}

bool InspectFieldsOf(Component& component, std::initializer_list<const char*> order) {
  return InspectFieldList([&component](FieldVisitor& v) { component.Fields(v); }, order);
}

bool InspectFieldRowsOf(Component& component, std::initializer_list<const char*> labels) {
  return InspectFieldRows([&component](FieldVisitor& v) { component.Fields(v); }, labels);
}
