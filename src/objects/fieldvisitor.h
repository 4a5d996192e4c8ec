#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <istream>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/tag.h"

// A class lists its stored values once, in file order, as calls on a FieldVisitor:
//
//   void Checkpoint::Fields(FieldVisitor& v) {
//     v.Field("Start Activated", activated_);
//     v.Field("Player Pos", playerPos_, {.shownWhen = &fixedRespawnPos_});
//   }
//
// The same list is walked by the writer (one value line per field, the serialization.h writers),
// the reader (the serialization.h readers: the first value that is missing or does not convert
// stops the rest, is logged as "Error when deserializing!" and leaves the fields after it as they
// were) and the inspector (one labelled Inspect* row per field). A base class's block is listed by
// its own non-virtual function, so a subclass's Fields lists only the subclass's block.

class Component;
class FieldVisitor;
class Material;
class Prefab;
class Texture;

// The Inspect* kinds a field may ask for.
constexpr int kInspectDrag = 0;
constexpr int kInspectTextBox = 2;  // numbers typed in a box; a prefab as its path in a text box
constexpr int kInspectLines = 3;    // text over several lines

// How the inspector shows a field; the file ignores all of it.
struct FieldOptions {
  const bool* shownWhen = nullptr;   // the row is drawn only while this flag is set
  const bool* hiddenWhen = nullptr;  // ... and only while this one is clear
  bool inspected = true;             // false: stored, but the inspector leaves it out
  bool stored = true;                // false: an inspector row only, never in the file
  int kind = kInspectDrag;
  const char* group = nullptr;       // drawn under this collapsible heading; rows drawn one after
                                     // another share it
};

// A list of records: a count line, then each record's fields in order. The count is checked as a
// list's count is (ReadListCount); records the block's end cuts off are dropped and logged.
struct RecordList {
  size_t count = 0;                                   // records held now
  std::function<void(size_t)> resize;                 // hold this many
  std::function<void(FieldVisitor&, size_t)> fields;  // record i's fields
  // Optional: fields stored between the count line and the records (read before resize, which
  // may check them with the count), and the records held after resize when a class holds another
  // number than it was asked for.
  std::function<void(FieldVisitor&)> header;
  std::function<size_t()> held;
};

// Lists holding one element per entry of a count stored before them. Each list keeps its own
// count line in the file, read with a record list's checks; the inspector draws the count, which
// fits every list to it, then each entry's elements together.
struct EntryList {
  const char* label;      // names the list in messages
  RecordList elements;    // element i's field, labelled for its entry
};
struct EntryLists {
  std::vector<EntryList> lists;
  bool spaced = false;  // the inspector leaves a blank line after the count and after each entry
  std::vector<size_t> drawOrder;  // the lists' order in an entry's rows; empty: file order
};

class FieldVisitor {
 public:
  virtual void Field(const char* label, bool& value, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, int& value, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, unsigned int& value, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, uint64_t& value, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, float& value, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, vec2& value, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, vec4& colour, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, std::string& text, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, std::vector<std::string>& texts, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, std::vector<Tag>& tags, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, Texture*& texture, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, Material*& material, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, Prefab*& prefab, FieldOptions options = {}) = 0;
  virtual void Field(const char* label, std::vector<Prefab*>& prefabs, FieldOptions options = {}) = 0;
  virtual void Records(const char* label, const RecordList& records, FieldOptions options = {}) = 0;
  virtual void Entries(const char* label, unsigned int& count, const EntryLists& entries,
                       FieldOptions options = {}) = 0;

 protected:
  ~FieldVisitor() = default;
};

// Appends each field's value line(s).
class FieldWriter : public FieldVisitor {
 public:
  std::string text;

  void Field(const char* label, bool& value, FieldOptions options) override;
  void Field(const char* label, int& value, FieldOptions options) override;
  void Field(const char* label, unsigned int& value, FieldOptions options) override;
  void Field(const char* label, uint64_t& value, FieldOptions options) override;
  void Field(const char* label, float& value, FieldOptions options) override;
  void Field(const char* label, vec2& value, FieldOptions options) override;
  void Field(const char* label, vec4& colour, FieldOptions options) override;
  void Field(const char* label, std::string& text, FieldOptions options) override;
  void Field(const char* label, std::vector<std::string>& texts, FieldOptions options) override;
  void Field(const char* label, std::vector<Tag>& tags, FieldOptions options) override;
  void Field(const char* label, Texture*& texture, FieldOptions options) override;
  void Field(const char* label, Material*& material, FieldOptions options) override;
  void Field(const char* label, Prefab*& prefab, FieldOptions options) override;
  void Field(const char* label, std::vector<Prefab*>& prefabs, FieldOptions options) override;
  void Records(const char* label, const RecordList& records, FieldOptions options) override;
  void Entries(const char* label, unsigned int& count, const EntryLists& entries,
               FieldOptions options) override;
};

// Reads the lines the writer wrote; ok turns false at the first bad or missing value.
class FieldReader : public FieldVisitor {
 public:
  explicit FieldReader(std::istream& in) : in_(in) {}
  bool ok = true;

  void Field(const char* label, bool& value, FieldOptions options) override;
  void Field(const char* label, int& value, FieldOptions options) override;
  void Field(const char* label, unsigned int& value, FieldOptions options) override;
  void Field(const char* label, uint64_t& value, FieldOptions options) override;
  void Field(const char* label, float& value, FieldOptions options) override;
  void Field(const char* label, vec2& value, FieldOptions options) override;
  void Field(const char* label, vec4& colour, FieldOptions options) override;
  void Field(const char* label, std::string& text, FieldOptions options) override;
  void Field(const char* label, std::vector<std::string>& texts, FieldOptions options) override;
  void Field(const char* label, std::vector<Tag>& tags, FieldOptions options) override;
  void Field(const char* label, Texture*& texture, FieldOptions options) override;
  void Field(const char* label, Material*& material, FieldOptions options) override;
  void Field(const char* label, Prefab*& prefab, FieldOptions options) override;
  void Field(const char* label, std::vector<Prefab*>& prefabs, FieldOptions options) override;
  void Records(const char* label, const RecordList& records, FieldOptions options) override;
  void Entries(const char* label, unsigned int& count, const EntryLists& entries,
               FieldOptions options) override;

 private:
  // Whether the next value is read: false once a value failed, so the lines after it stay unread.
  bool Open(const FieldOptions& options);
  void Take(bool converted);
  std::istream& in_;
};

// Draws each shown field's row under the current inspectorIdSuffix (nothing while it is empty).
// The ordered inspector walks the list once per named row (`only`), then once for the rest.
// A prefab list is its count, then one row per element. A record list is its count row, then each
// record's rows under an "<label> <index>" heading. Entry lists are their count row, then each
// entry's rows.
class FieldInspector : public FieldVisitor {
 public:
  bool changed = false;              // some row was edited this frame
  const char* only = nullptr;        // draw just the field of this label
  std::vector<const char*> skipped;  // labels drawn already
  int matched = 0;                   // inspected fields that passed the label filters

  void Field(const char* label, bool& value, FieldOptions options) override;
  void Field(const char* label, int& value, FieldOptions options) override;
  void Field(const char* label, unsigned int& value, FieldOptions options) override;
  void Field(const char* label, uint64_t& value, FieldOptions options) override;
  void Field(const char* label, float& value, FieldOptions options) override;
  void Field(const char* label, vec2& value, FieldOptions options) override;
  void Field(const char* label, vec4& colour, FieldOptions options) override;
  void Field(const char* label, std::string& text, FieldOptions options) override;
  void Field(const char* label, std::vector<std::string>& texts, FieldOptions options) override;
  void Field(const char* label, std::vector<Tag>& tags, FieldOptions options) override;
  void Field(const char* label, Texture*& texture, FieldOptions options) override;
  void Field(const char* label, Material*& material, FieldOptions options) override;
  void Field(const char* label, Prefab*& prefab, FieldOptions options) override;
  void Field(const char* label, std::vector<Prefab*>& prefabs, FieldOptions options) override;
  void Records(const char* label, const RecordList& records, FieldOptions options) override;
  void Entries(const char* label, unsigned int& count, const EntryLists& entries,
               FieldOptions options) override;
  // Closes the open heading; a walk ends with it.
  void EndGroup() { EnterGroup(nullptr); }

 private:
  bool Shows(const char* label, const FieldOptions& options);
  void EnterGroup(const char* group);
  const char* group_ = nullptr;  // the heading the last row was drawn under
  bool groupOpen_ = false;
  void DrawWhole(const std::function<void()>& rows);
};

// A vector as a RecordList; `fields` lists element i (its index for labels). New elements are
// copies of `added`.
template <typename Record>
RecordList RecordListOf(std::vector<Record>& records,
                        std::function<void(FieldVisitor&, Record&, size_t)> fields,
                        Record added = Record{}) {
  RecordList list;
  list.count = records.size();
  list.resize = [&records, added](size_t count) { records.resize(count, added); };
  list.fields = [&records, fields](FieldVisitor& visitor, size_t i) { fields(visitor, records[i], i); };
  return list;
}

// A vector of records as a RecordList, each record listed by `fields`.
template <typename Record>
void RecordsOf(FieldVisitor& v, const char* label, std::vector<Record>& records,
               void (*fields)(FieldVisitor&, Record&), FieldOptions options = {}) {
  v.Records(label, RecordListOf<Record>(records, [fields](FieldVisitor& visitor, Record& record, size_t) {
              fields(visitor, record);
            }), options);
}

// One block's list of fields: a class's Fields, or a base's own list function.
using FieldList = std::function<void(FieldVisitor&)>;

std::string WriteFieldList(const FieldList& fields);
bool ReadFieldList(std::istream& in, const FieldList& fields);
// The rows in file order; true when one changed. With an order, the labels it names come first,
// in its order, then the rest in file order. A label that names no field is logged.
bool InspectFieldList(const FieldList& fields, std::initializer_list<const char*> order = {});
// Just the rows of these labels, in this order (a class drawing headings or combos between rows).
bool InspectFieldRows(const FieldList& fields, std::initializer_list<const char*> labels);

// The same for a component's own block (its Fields).
std::string WriteFieldsOf(Component& component);
bool ReadFieldsOf(std::istream& in, Component& component);
bool InspectFieldsOf(Component& component, std::initializer_list<const char*> order = {});
bool InspectFieldRowsOf(Component& component, std::initializer_list<const char*> labels);
