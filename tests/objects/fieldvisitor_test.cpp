// A component's one field list drives its file block and its inspector: what it writes reads back
// the same, through the real Serialize and Deserialize, and its inspector draws a row for each
// field it shows, under the field's label.
#include "objects/fieldvisitor.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>  // the window's id stack, SetFocusID, NavIdIsAlive

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "gamefiles/componentregistry.h"
#include "objects/addcomponentbyname.h"
#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "support/headlessimgui.h"
#include "system/debugconsole.h"

namespace {

size_t CountLogged(const std::string& text) {
  return static_cast<size_t>(std::count(debugConsoleLog.begin(), debugConsoleLog.end(), text));
}

// The console as the tests found it comes back after them, so counts are never cut by its limit.
class KeptConsole {
 public:
  KeptConsole() : kept_(std::move(debugConsoleLog)) { debugConsoleLog.clear(); }
  ~KeptConsole() { debugConsoleLog = std::move(kept_); }

 private:
  std::vector<std::string> kept_;
};

// The reader keeps ReadFields' rules: the first missing or bad value stops the rest, is logged
// once, and leaves that field and those after it as they were.
TEST(FieldReader, StopsWhereReadFieldsStops) {
  KeptConsole console;
  struct Values {
    bool flag = false;
    float speed = 7.0f;
    std::vector<std::string> names{"kept"};
    unsigned int count = 9;
  };
  const std::vector<std::string> texts = {
      "1\n2.500000\n2\na\nb\n4\n",  // whole
      "1\nfast\n1\na\n4\n",         // a bad number
      "1\n2.500000\n",              // an older file without the last fields
      "",                           // nothing
      "1\n2.5\n-1\n4\n",            // a negative list count
  };
  for (const std::string& text : texts) {
    Values expected, got;
    const size_t before = CountLogged("Error when deserializing!");
    std::istringstream a(text);
    const bool expectedOk = ReadFields(a, expected.flag, expected.speed, expected.names, expected.count);
    const size_t loggedByOld = CountLogged("Error when deserializing!") - before;
    std::istringstream b(text);
    const bool ok = ReadFieldList(b, [&got](FieldVisitor& v) {
      v.Field("Flag", got.flag);
      v.Field("Speed", got.speed);
      v.Field("Names", got.names);
      v.Field("Count", got.count);
    });
    EXPECT_EQ(ok, expectedOk) << text;
    EXPECT_EQ(CountLogged("Error when deserializing!") - before - loggedByOld, loggedByOld) << text;
    EXPECT_EQ(got.flag, expected.flag) << text;
    EXPECT_EQ(got.speed, expected.speed) << text;
    EXPECT_EQ(got.names, expected.names) << text;
    EXPECT_EQ(got.count, expected.count) << text;
    EXPECT_EQ(b.tellg(), a.tellg()) << text;  // the same lines taken
  }
}

// A record list reads back what it wrote; a bad count fails as a list's does, and records the
// block's end cuts off are dropped with a message, never left as empty records.
TEST(FieldReader, RecordListsReadTheirCountsAndCutAtTheBlockEnd) {
  KeptConsole console;
  struct Entry {
    std::string name;
    float weight = 0.0f;
  };
  static void (*const entryFields)(FieldVisitor&, Entry&) = [](FieldVisitor& v, Entry& e) {
    v.Field("Name", e.name);
    v.Field("Weight", e.weight);
  };
  struct Case {
    const char* text;
    bool ok;
    size_t records;
    const char* logged;
  };
  const Case cases[] = {
      {"2\na\n1.5\nb\n2\n7\n", true, 2, nullptr},
      {"0\n7\n", true, 0, nullptr},
      {"3\na\n1.5\n", false, 1, "Entries: the block holds 1 of its 3 records"},  // "After" missing too
      {"1000000000\na\n1\n", false, 1, "Entries: the block holds 1 of its 4 records"},
      {"-2\n7\n", false, 5, "List count -2 is negative"},  // left as it was
      {"2\na\nheavy\n", false, 2, "Error when deserializing!"},
  };
  for (const Case& c : cases) {
    std::vector<Entry> entries(5);
    int after = 0;
    std::istringstream in(c.text);
    const size_t before = c.logged ? CountLogged(c.logged) : 0;
    const bool ok = ReadFieldList(in, [&](FieldVisitor& v) {
      RecordsOf(v, "Entries", entries, entryFields);
      v.Field("After", after);
    });
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(entries.size(), c.records) << c.text;
    if (c.logged) EXPECT_EQ(CountLogged(c.logged), before + 1) << c.text;
  }
  std::vector<Entry> entries = {{"a", 1.5f}, {"b", 2.0f}};
  EXPECT_EQ(WriteFieldList([&](FieldVisitor& v) { RecordsOf(v, "Entries", entries, entryFields); }),
            "2\na\n1.500000\nb\n2.000000\n");
}

// A header between the count and the records is written and read before the records are held;
// a class holding fewer than the count reads only those, and the lines after them are left.
TEST(FieldReader, ARecordHeaderIsReadBeforeTheRecordsAreHeld) {
  std::vector<int> values = {4, 5};
  float scale = 1.0f;
  float scaleWhenHeld = 0.0f;
  size_t cap = 8;
  const FieldList fields = [&](FieldVisitor& v) {
    RecordList list = RecordListOf<int>(values, [](FieldVisitor& f, int& value, size_t) { f.Field("Value", value); });
    list.header = [&](FieldVisitor& h) { h.Field("Scale", scale); };
    list.resize = [&](size_t count) {
      scaleWhenHeld = scale;
      values.resize(std::min(count, cap));
    };
    list.held = [&] { return values.size(); };
    v.Records("Values", list);
  };
  EXPECT_EQ(WriteFieldList(fields), "2\n1.000000\n4\n5\n");
  cap = 2;
  std::istringstream in("3\n0.5\n7\n8\n9\n");
  EXPECT_TRUE(ReadFieldList(in, fields));
  EXPECT_FLOAT_EQ(scaleWhenHeld, 0.5f);
  EXPECT_EQ(values, (std::vector<int>{7, 8}));
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "9");
}

// One listed field as the tests see it: its label, value text and its inspector options.
struct ListedField {
  std::string label;
  std::string value;
  FieldOptions options;
  bool drawable;  // a row the headless inspector can draw (resource buttons need the editor)

  bool Shown() const {
    return options.inspected && (!options.shownWhen || *options.shownWhen) &&
           (!options.hiddenWhen || !*options.hiddenWhen);
  }
};

// Lists the fields; with `change` set it first gives each a new value of its kind, one that
// no reader's check alters (small positive numbers, flipped flags, new texts).
class FieldLister : public FieldVisitor {
 public:
  bool change = false;
  std::vector<ListedField> fields;

  void Field(const char* label, bool& value, FieldOptions options) override {
    if (change) value = !value;
    Note(label, WriteBoolField(value), options, true);
  }
  void Field(const char* label, int& value, FieldOptions options) override {
    if (change) value = Next() + 1;
    Note(label, WriteIntField(value), options, true);
  }
  void Field(const char* label, unsigned int& value, FieldOptions options) override {
    if (change) value = static_cast<unsigned int>(Next() % 2) + 1;  // 1 or 2: a valid mode or action
    Note(label, WriteUIntField(value), options, true);
  }
  void Field(const char* label, uint64_t& value, FieldOptions options) override {
    if (change) value = static_cast<uint64_t>(Next()) + 1;
    Note(label, WriteUInt64Field(value), options, true);
  }
  void Field(const char* label, float& value, FieldOptions options) override {
    if (change) value = 0.125f * static_cast<float>(Next() + 1);
    Note(label, WriteFloatField(value), options, true);
  }
  void Field(const char* label, vec2& value, FieldOptions options) override {
    if (change) value = vec2{0.25f * static_cast<float>(Next() + 1), 0.5f};
    Note(label, WriteVec2Field(value), options, true);
  }
  void Field(const char* label, vec4& colour, FieldOptions options) override {
    if (change) colour = vec4{0.25f, 0.125f * static_cast<float>(Next() + 1), 0.75f, 1.0f};
    Note(label, WriteVec4Field(colour), options, true);
  }
  void Field(const char* label, std::string& text, FieldOptions options) override {
    if (change) text = "Text " + std::to_string(Next());
    Note(label, WriteStringField(text), options, true);
  }
  void Field(const char* label, std::vector<std::string>& texts, FieldOptions options) override {
    if (change) texts = {"One " + std::to_string(Next()), "Two"};
    Note(label, WriteStringList(texts), options, true);
  }
  void Field(const char* label, std::vector<Tag>& tags, FieldOptions options) override {
    Note(label, WriteTagList(tags), options, true);
  }
  void Field(const char* label, Texture*& texture, FieldOptions options) override {
    Note(label, WriteTextureReference(texture), options, false);
  }
  void Field(const char* label, Material*& material, FieldOptions options) override {
    Note(label, WriteMaterialReference(material), options, false);
  }
  void Field(const char* label, Prefab*& prefab, FieldOptions options) override {
    Note(label, WritePrefabReference(prefab), options, options.kind == kInspectTextBox);
  }
  void Field(const char* label, std::vector<Prefab*>& prefabs, FieldOptions options) override {
    Note(label, WriteUInt64Field(prefabs.size()), options, false);
  }
  void Records(const char* label, const RecordList& records, FieldOptions options) override {
    Note(label, WriteIntField(static_cast<int>(records.count)), options, false);
    if (records.header) records.header(*this);
    for (size_t i = 0; i < records.count; ++i) records.fields(*this, i);
  }
  void Entries(const char* label, unsigned int& count, const EntryLists& entries,
               FieldOptions options) override {
    Note(label, WriteUIntField(count), options, true);
    for (const EntryList& list : entries.lists) Records(list.label, list.elements, {.inspected = false});
  }

 private:
  int Next() { return static_cast<int>(fields.size() % 3); }
  // Rows under a heading are left out of the drawn checks: headings start closed.
  void Note(const char* label, const std::string& value, const FieldOptions& options, bool drawable) {
    fields.push_back({label, value, options, drawable && options.group == nullptr});
  }
};

std::vector<ListedField> ListOf(Component& component, bool change = false) {
  FieldLister lister;
  lister.change = change;
  component.Fields(lister);
  return lister.fields;
}

// Headless inspector frames. Texture, material and prefab buttons come with the editor, so those
// rows are left out of the drawn checks.
class FieldLists : public ::testing::Test {
 protected:
  void SetUp() override { CreateHeadlessImGuiContext(); }
  void TearDown() override {
    inspectorIdSuffix.clear();
    ImGui::DestroyContext();
  }
  KeptConsole console_;

  // Whether the inspector draws the row of that label: the row's item takes the keyboard focus
  // before the frame, and ImGui marks the focused item alive when it is drawn. A pair's first
  // box and a colour's button sit under the label's id.
  bool RowDrawn(Component& component, const std::string& label) {
    return ItemDrawn(component, label, 0) || ItemDrawn(component, label, 1) || ItemDrawn(component, label, 2);
  }
  bool ItemDrawn(Component& component, const std::string& label, int part) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(800, 4000));
    ImGui::Begin("Inspector");
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImGuiID id = window->GetID((inspectorIdSuffix + label).c_str());
    const int first = 0;
    if (part == 1) id = ImHashData(&first, sizeof first, id);
    if (part == 2) id = ImHashStr("##ColorButton", 0, id);
    ImGui::SetFocusID(id, window);
    component.DrawInspector();
    const bool drawn = ImGui::GetCurrentContext()->NavIdIsAlive;
    ImGui::End();
    ImGui::Render();
    return drawn;
  }
};

// The stored fields' values; inspector-only rows never reach the file.
std::string ValuesText(const std::vector<ListedField>& fields) {
  std::string text;
  for (const ListedField& field : fields) {
    if (field.options.stored) text += field.label + " = " + field.value;
  }
  return text;
}

// Every registered class that lists fields: new values written by its Serialize come back the same
// through a fresh object's Deserialize, the written block holds the list's lines, and the
// inspector draws exactly the shown rows under their labels.
TEST_F(FieldLists, EveryListWritesReadsBackAndDrawsItsRows) {
  int listing = 0;
  for (const ComponentTypeInfo& type : ComponentTypeList()) {
    SCOPED_TRACE(type.typeName);
    auto* source = new GameObject("Source");
    auto* copy = new GameObject("Copy");
    Component* written = AddComponentByName(type.typeName, source);
    Component* read = AddComponentByName(type.typeName, copy);
    ASSERT_NE(written, nullptr);
    ASSERT_NE(read, nullptr);
    const std::string original = WriteFieldsOf(*written);
    const std::vector<ListedField> fields = ListOf(*written, true);
    if (!fields.empty()) {
      ++listing;
      const std::string text = written->Serialize();
      EXPECT_NE(text.find(WriteFieldsOf(*written)), std::string::npos) << text;
      std::istringstream in(text);
      std::string classLine;
      std::getline(in, classLine);
      EXPECT_EQ(classLine, type.typeName);
      read->Deserialize(in);
      EXPECT_EQ(ValuesText(ListOf(*read)), ValuesText(fields));
      EXPECT_EQ(read->Serialize(), text);

      const size_t logged = debugConsoleLog.size();
      SetInspectorIdSuffix(type.typeName);
      for (const ListedField& field : fields) {
        if (field.drawable) EXPECT_EQ(RowDrawn(*written, field.label), field.Shown()) << field.label;
      }
      EXPECT_FALSE(RowDrawn(*written, "No Such Field"));
      for (size_t i = logged; i < debugConsoleLog.size(); ++i)
        EXPECT_EQ(debugConsoleLog[i].find("names no field"), std::string::npos) << debugConsoleLog[i];
      inspectorIdSuffix.clear();
    }
    std::istringstream back(original);  // values shared by every object of a class return
    ReadFieldsOf(back, *written);
    GameObject::DeleteTree(source);
    GameObject::DeleteTree(copy);
  }
  EXPECT_GE(listing, 40);
}

// A value a class's list reads but the class cannot use is logged and replaced by a sound one,
// which is what the block writes back.
TEST(FieldChecks, AnUnusableValueReadIsLoggedAndWrittenBackSound) {
  KeptConsole console;
  struct Case {
    const char* typeName;
    const char* block;
    const char* logged;
    const char* writtenBack;
  };
  const Case cases[] = {
      {"class UnlockModeSwitch", "7\nBox\n", "UnlockModeSwitch: unknown \"Mode To Unlock\" 7, using Offence",
       "class UnlockModeSwitch\n0\nBox\n"},
      {"class UnlockModeSwitch", "-1\nBox\n", "UnlockModeSwitch: unknown \"Mode To Unlock\" -1, using Offence",
       "class UnlockModeSwitch\n0\nBox\n"},
      {"class Weapon", "-3\n1.5\n", "Weapon: unknown \"Weapon Type\" -3, firing nothing",
       "class Weapon\n5\n1.500000\n"},
      {"class Weapon", "77\n1.5\n", "Weapon: unknown \"Weapon Type\" 77, firing nothing",
       "class Weapon\n5\n1.500000\n"},
      {"class ContentFitter", "300\n", "ContentFitter: unknown fit type 300, using None", "class ContentFitter\n0\n"},
      {"class FontRenderer", "None\n9\n", "FontRenderer: unknown alignment 9, using Left", "class FontRenderer\nNone\n0\n"},
      {"class WaypointData", "12\n", "WaypointData: unknown action 12, using Walk", "class WaypointData\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typeName) + " reading " + c.block);
    auto* object = new GameObject("Checked");
    Component* component = AddComponentByName(c.typeName, object);
    ASSERT_NE(component, nullptr);
    const size_t before = CountLogged(c.logged);
    std::istringstream in(c.block);
    component->Deserialize(in);
    EXPECT_EQ(CountLogged(c.logged), before + 1);
    EXPECT_EQ(component->Serialize().rfind(c.writtenBack, 0), 0u) << component->Serialize();
    GameObject::DeleteTree(object);
  }
}

// Rows named by an order come first, in its order, then the rest in file order; a shown-when
// condition hides its row while the flag is clear.
TEST_F(FieldLists, AnOrderPutsItsRowsFirstAndConditionsHideRows) {
  bool limit = false;
  float threshold = 0.5f;
  float zoom = 1.0f;
  const FieldList fields = [&](FieldVisitor& v) {
    v.Field("Limit", limit);
    v.Field("Zoom", zoom);
    v.Field("Threshold", threshold, {.shownWhen = &limit});
  };
  SetInspectorIdSuffix("class Test");
  auto frame = [&](std::initializer_list<const char*> order) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    InspectFieldList(fields, order);
    ImGui::End();
    ImGui::Render();
  };
  // The y of each row, found the way RowDrawn finds a row.
  auto rowY = [&](const char* label, std::initializer_list<const char*> order) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImGui::SetFocusID(window->GetID((inspectorIdSuffix + label).c_str()), window);
    InspectFieldList(fields, order);
    const bool alive = ImGui::GetCurrentContext()->NavIdIsAlive;
    const float y = window->NavRectRel[0].Min.y;
    ImGui::End();
    ImGui::Render();
    return alive ? y : -1.0f;
  };
  frame({});
  EXPECT_LT(rowY("Limit", {}), rowY("Zoom", {}));
  EXPECT_EQ(rowY("Threshold", {}), -1.0f);
  limit = true;
  EXPECT_LT(rowY("Zoom", {}), rowY("Threshold", {}));
  EXPECT_LT(rowY("Threshold", {"Limit", "Threshold"}), rowY("Zoom", {"Limit", "Threshold"}));
  EXPECT_LT(rowY("Limit", {"Limit", "Threshold"}), rowY("Threshold", {"Limit", "Threshold"}));
  const size_t before = CountLogged("Inspector##class Test: \"Limits\" names no field");
  frame({"Limits"});
  EXPECT_EQ(CountLogged("Inspector##class Test: \"Limits\" names no field"), before + 1);
  inspectorIdSuffix.clear();
}

// Lists under one count keep their own count lines; the inspector draws the count, then the
// entries every list holds, each entry's rows together in the draw order.
TEST_F(FieldLists, EntryListsKeepTheirCountsAndDrawEachEntryTogether) {
  unsigned int count = 2;
  std::vector<std::string> names = {"a", "b"};
  std::vector<int> weights = {1, 2};
  const FieldList fields = [&](FieldVisitor& v) {
    EntryLists entries;
    entries.drawOrder = {1, 0};
    entries.lists.push_back({"Names", RecordListOf<std::string>(names, [](FieldVisitor& f, std::string& name, size_t i) {
                               f.Field(("Name " + std::to_string(i)).c_str(), name);
                             })});
    entries.lists.push_back({"Weights", RecordListOf<int>(weights, [](FieldVisitor& f, int& weight, size_t i) {
                               f.Field(("Weight " + std::to_string(i)).c_str(), weight);
                             })});
    v.Entries("Entries", count, entries);
  };
  EXPECT_EQ(WriteFieldList(fields), "2\n2\na\nb\n2\n1\n2\n");
  std::istringstream mismatched("3\n1\nc\n2\n5\n6\n");
  EXPECT_TRUE(ReadFieldList(mismatched, fields));
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(names, std::vector<std::string>{"c"});
  EXPECT_EQ(weights, (std::vector<int>{5, 6}));

  SetInspectorIdSuffix("class Test");
  auto rowY = [&](const std::string& label) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImGui::SetFocusID(window->GetID((inspectorIdSuffix + label).c_str()), window);
    InspectFieldList(fields);
    const bool alive = ImGui::GetCurrentContext()->NavIdIsAlive;
    const float y = window->NavRectRel[0].Min.y;
    ImGui::End();
    ImGui::Render();
    return alive ? y : -1.0f;
  };
  EXPECT_LT(rowY("Entries"), rowY("Weight 0"));
  EXPECT_LT(rowY("Weight 0"), rowY("Name 0"));
  EXPECT_EQ(rowY("Weight 1"), -1.0f);  // the names hold no second entry
  inspectorIdSuffix.clear();
}

// Rows of one heading drawn one after another share it, also when named by an order; a closed
// heading hides its rows.
TEST_F(FieldLists, RowsUnderAHeadingShareItAndHideWhileItIsClosed) {
  float a = 1.0f;
  float b = 2.0f;
  float c = 3.0f;
  const FieldList apart = [&](FieldVisitor& v) {
    v.Field("A", a, {.group = "Group"});
    v.Field("C", c);
    v.Field("B", b, {.group = "Group"});
  };
  const FieldList together = [&](FieldVisitor& v) {
    v.Field("A", a, {.group = "Group"});
    v.Field("B", b, {.group = "Group"});
    v.Field("C", c);
  };
  SetInspectorIdSuffix("class Test");
  // The y of a row, -1 when it is not drawn: `apart` drawn in the order A, B, C, `together` in
  // one walk.
  auto rowY = [&](const FieldList& fields, const char* label, bool inGroup, bool open) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->DC.StateStorage->SetInt(window->GetID("Group"), open ? 1 : 0);
    if (inGroup) ImGui::PushID("Group");
    const ImGuiID id = window->GetID((inspectorIdSuffix + label).c_str());
    if (inGroup) ImGui::PopID();
    ImGui::SetFocusID(id, window);
    if (&fields == &apart) {
      InspectFieldRows(fields, {"A", "B", "C"});
    } else {
      InspectFieldList(fields);
    }
    const bool alive = ImGui::GetCurrentContext()->NavIdIsAlive;
    const float y = window->NavRectRel[0].Min.y;
    ImGui::End();
    ImGui::Render();
    return alive ? y : -1.0f;
  };
  EXPECT_EQ(rowY(apart, "A", true, false), -1.0f);
  EXPECT_GE(rowY(apart, "C", false, false), 0.0f);
  const float first = rowY(apart, "A", true, true);
  const float second = rowY(apart, "B", true, true);
  ASSERT_GE(first, 0.0f);
  EXPECT_FLOAT_EQ(second - first, rowY(together, "B", true, true) - rowY(together, "A", true, true));
  EXPECT_GT(rowY(apart, "C", false, true), second);
  inspectorIdSuffix.clear();
}

}  // namespace
