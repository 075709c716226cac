/*
 * Prints the hint list as JSON lines, numbering the rows from 1 in list order and turning each
 * row's test into names by way of the scene type registry.
 */
#include "app/HintRowsReport.h"

#include <stdexcept>
#include <string>

#include "app/Json.h"
#include "platform/scene/TypeRegistry.h"
#include "stage/HintList.h"

namespace quindle {

namespace {

// Looks the value up among the enumerators registered for its type, and throws rather than print a
// bare number.
template <class E>
std::string NameOf(E value) {
  if (auto name =
          TypeRegistry::Instance().EnumeratorName(typeid(E), static_cast<long long>(value))) {
    return *name;
  }
  throw std::logic_error("a hint row tests an id that scenes cannot name: " +
                         std::to_string(static_cast<long long>(value)));
}

// Returns the kind for "test" and adds "id" to the row itself.
Json TestOf(const HintTest& test, Json& row) {
  switch (test.kind) {
    case HintTest::Kind::GotItem:
      row["id"] = NameOf(test.item);
      return "GotItem";
    case HintTest::Kind::UsedItem:
      row["id"] = NameOf(test.item);
      return "UsedItem";
    case HintTest::Kind::ClearFlag:
      row["id"] = NameOf(test.flag);
      return "ClearFlag";
  }
  throw std::logic_error("unknown kind of hint test");
}

}  // namespace

void PrintHintRows(std::ostream& out) {
  int number = 0;
  for (const HintRow& hint : HintList::Rows()) {
    Json row;
    row["row"] = ++number;
    // Set before TestOf runs, so that "test" stays ahead of "id" and is null on a row without a
    // test.
    row["test"] = nullptr;
    if (hint.done) {
      row["test"] = TestOf(*hint.done, row);
    }
    row["jHint"] = hint.jHint;
    row["eHint"] = hint.eHint;
    row["jAnswer"] = hint.jAnswer;
    row["eAnswer"] = hint.eAnswer;
    out << DumpLine(row) << '\n';
  }
}

}  // namespace quindle
