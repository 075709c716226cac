/*
 * Checks how C++ type names are shortened for people to read, first on fixed strings and then on
 * real types.
 */
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"

namespace quindle {
namespace {

struct Local {};

TEST(TypeNameTest, NamespacesAndClassQualifiersAreDropped) {
  // The cut applies inside template arguments too, and an enclosing class goes like a namespace:
  // Outer::Inner becomes Inner. Spacing and literals such as 3ul stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"quindle::Ref<quindle::Node>", "Ref<Node>"},
      {"quindle::(anonymous namespace)::Local", "Local"},
      {"std::vector<quindle::Outer::Inner, std::allocator<quindle::Outer::Inner> >",
       "vector<Inner, allocator<Inner> >"},
      {"std::array<int, 3ul>", "array<int, 3ul>"},
      {"ImageView", "ImageView"},
      {"a_1::b2::C3", "C3"},
  };
  for (const auto& [demangled, readable] : cases) {
    EXPECT_EQ(WithoutNamespaces(demangled), readable) << demangled;
  }
  EXPECT_EQ(ReadableTypeName<Ref<Node>>(), "Ref<Node>");
  // Local lives in an unnamed namespace, which must vanish from the name as well.
  EXPECT_EQ(ReadableTypeName<Local>(), "Local");
}

}  // namespace
}  // namespace quindle
