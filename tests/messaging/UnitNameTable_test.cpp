#include "messaging/UnitNameTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(UnitNameTable, NameByIndex) {
  const struct {
    uint32_t index;
    const char* name;
  } cases[] = {
      {0, "UnKnown"},     {1, "SS"},          {7, "OP_CLIENT"},  {12, "PCS"},
      {13, "PTS"},        {26, "APP_ALARMPUSH"}, {28, "SC"},     {29, "UnKnown"},
      {50, "UnKnown"},    {99, "UnKnown"},    {100, "APP_MATRIX"}, {106, "PATROL"},
      {107, "UnKnown"},   {200, "UnKnown"},   {0xFFFFFFFFu, "UnKnown"},
  };
  for (const auto& c : cases) EXPECT_STREQ(UnitName(c.index), c.name) << c.index;
}

TEST(UnitNameTable, IndexByNameIsExactAndFirstMatch) {
  const struct {
    const char* name;
    uint32_t index;
  } cases[] = {
      {"UnKnown", 0}, {"PCS", 12},   {"pcs", 0},   {"PCS ", 0},      {"PC", 0},
      {"PATROL", 106}, {"SC", 28},   {"APP_MATRIX", 100}, {"OP_CLIENT", 7},
      {"unknown", 0}, {"", 0},       {nullptr, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnitIndexByName(c.name), c.index) << (c.name ? c.name : "(null)");
  }
}

TEST(UnitNameTable, EveryNamedIndexRoundTripsAndFitsItsSlot) {
  int named = 0;
  for (uint32_t index = 0; index < kUnitNameCount; ++index) {
    const char* name = UnitName(index);
    ASSERT_NE(name, nullptr);
    EXPECT_LE(std::strlen(name), 13u) << index;
    if (std::string(name) == "UnKnown") continue;
    ++named;
    EXPECT_EQ(UnitIndexByName(name), index) << name;
  }
  EXPECT_EQ(named, 35);  // 1..28 and 100..106
}

}  // namespace
