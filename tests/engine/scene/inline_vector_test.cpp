/*
 * Fills an inline vector with owning pointers, erases from it and counts the objects left alive,
 * to show that order and ownership hold both within its three places and beyond them.
 */
#include "engine/scene/inline_vector.h"

#include <gmock/gmock.h>

namespace kitbloom {
namespace {

using testing::ElementsAre;

/// Counts the live ones, so that a leak or a double destruction shows.
struct Counted {
  explicit Counted(int value) : value(value) { ++alive; }
  // The moved-from object still gets destroyed later, so the new one has to be counted as well.
  Counted(Counted&& other) noexcept : value(other.value) { ++alive; }
  Counted& operator=(Counted&&) = default;
  ~Counted() { --alive; }

  int value;
  static inline int alive = 0;
};

std::vector<int> ValuesOf(const InlineVector<std::unique_ptr<Counted>, 3>& items) {
  std::vector<int> values;
  for (const auto& item : items) values.push_back(item->value);
  return values;
}

TEST(InlineVector, KeepsOrderAndOwnershipWithinItsPlaceAndBeyond) {
  for (const int count : {2, 3, 4, 9}) {
    {
      // The inner block destroys the vector before the last check, which expects no object to be
      // left.
      InlineVector<std::unique_ptr<Counted>, 3> items;
      for (int i = 0; i < count; ++i) items.emplace_back(std::make_unique<Counted>(i));
      ASSERT_EQ(items.size(), static_cast<std::size_t>(count));
      EXPECT_EQ(Counted::alive, count);
      EXPECT_EQ(items.back()->value, count - 1);

      items.erase(items.begin() + 1);
      EXPECT_EQ(Counted::alive, count - 1);
      std::vector<int> expected{0};
      for (int i = 2; i < count; ++i) expected.push_back(i);
      EXPECT_EQ(ValuesOf(items), expected) << count;

      // After the erase 0, 2, 3 and so on remain. For a count of 9 the even ones are 0, 2, 4, 6
      // and 8, which is (9 + 1) / 2 = 5.
      EXPECT_EQ(erase_if(items, [](const auto& item) { return item->value % 2 == 0; }),
                static_cast<std::size_t>((count + 1) / 2));
      for (const auto& item : items) EXPECT_EQ(item->value % 2, 1) << count;
      EXPECT_EQ(Counted::alive, static_cast<int>(items.size()));
      EXPECT_THROW(items.at(items.size()), std::out_of_range);
    }
    EXPECT_EQ(Counted::alive, 0) << count;
  }
}

}  // namespace
}  // namespace kitbloom
