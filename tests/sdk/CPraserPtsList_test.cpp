/*
 * Checks how a PTSLIST document becomes a map from id to entry. The parser finds the top-level
 * PTSLIST, starts at its first pts child and copies attributes into fixed-size fields. The cases
 * pin down what it tolerates, such as odd numbers, duplicates and overlong text, and what makes it
 * return -1.
 */
#include "sdk/CPraserPtsList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A failed parse is reported but does not stop the test. Callers that use at() on a missing id
// then get an exception, which also fails the test.
std::map<uint32_t, PtsListEntry> ParseOk(const std::string& xml) {
  std::map<uint32_t, PtsListEntry> entries;
  EXPECT_EQ(0, CPraserPtsList().Parse(xml.c_str(), &entries)) << xml;
  return entries;
}

TEST(CPraserPtsList, ReadsEveryAttributeIntoItsField) {
  auto entries = ParseOk(
      "<PTSLIST><pts id=\"3\" name=\"north\" ip=\"10.0.0.1\" serverId=\"12\" type=\"4\" "
      "bandWidth=\"100\" ipy=\"10.0.0.2\" port=\"9600\" coding=\"h264\" picPort=\"81\" "
      "picPorty=\"82\"/></PTSLIST>");
  ASSERT_EQ(1u, entries.size());
  const PtsListEntry& e = entries.at(3);
  EXPECT_STREQ("north", e.name);
  EXPECT_STREQ("10.0.0.1", e.ip);
  EXPECT_EQ(12u, e.serverId);
  EXPECT_EQ(4u, e.type);
  EXPECT_EQ(100u, e.bandWidth);
  EXPECT_STREQ("10.0.0.2", e.ipy);
  EXPECT_EQ(9600u, e.port);
  EXPECT_STREQ("h264", e.coding);
  EXPECT_EQ(81u, e.picPort);
  EXPECT_EQ(82u, e.picPorty);
}

// Leading blanks are skipped, so " 3" is stored under 3. Reading stops at the first non-digit,
// which makes "12x" 12, and an empty text gives 0.
TEST(CPraserPtsList, MissingAttributesStayZeroAndNumbersParseLikeStrtoul) {
  auto entries = ParseOk("<PTSLIST><pts id=\" 3\" ip=\"a\" serverId=\"12x\" port=\"\"/></PTSLIST>");
  const PtsListEntry& e = entries.at(3);
  EXPECT_EQ(12u, e.serverId);
  EXPECT_EQ(0u, e.port);
  EXPECT_STREQ("", e.ipy);
  EXPECT_STREQ("", e.name);
}

// For id 2 the second element replaces the first, so serverId is 9 and not 7.
TEST(CPraserPtsList, EntriesComeInIdOrderAndLaterDuplicatesWin) {
  auto entries = ParseOk(
      "<PTSLIST><pts id=\"2\" serverId=\"7\"/><pts id=\"1\" serverId=\"8\"/>"
      "<pts id=\"2\" serverId=\"9\"/></PTSLIST>");
  ASSERT_EQ(2u, entries.size());
  auto it = entries.begin();
  EXPECT_EQ(1u, it->first);
  EXPECT_EQ(8u, it->second.serverId);
  ++it;
  EXPECT_EQ(9u, it->second.serverId);
}

// Id 5 is skipped because it stands before the first pts, whereas server with id 6 follows it and
// counts. Comments and text between elements are passed over, and a second PTSLIST is ignored.
TEST(CPraserPtsList, SiblingsAfterTheFirstPtsCountWhateverTheirName) {
  auto entries = ParseOk(
      "<PTSLIST><other id=\"5\"/><!-- c --><pts id=\"1\"/>text<server id=\"6\"/></PTSLIST>"
      "<PTSLIST><pts id=\"9\"/></PTSLIST>");
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(1u, entries.count(1));
  EXPECT_EQ(1u, entries.count(6));
}

// One place stays reserved for the terminator: 300 characters become 255 in name, and 70 become 63
// in ip.
TEST(CPraserPtsList, LongTextsAreCutToTheFieldWidth) {
  std::string name(300, 'n');
  auto entries = ParseOk("<PTSLIST><pts id=\"1\" name=\"" + name + "\" ip=\"" +
                         std::string(70, 'i') + "\"/></PTSLIST>");
  EXPECT_EQ(255u, std::string(entries.at(1).name).size());
  EXPECT_EQ(63u, std::string(entries.at(1).ip).size());
}

TEST(CPraserPtsList, RefusesTextWithoutAList) {
  const char* cases[] = {"", "not xml <", "<other/>", "<a><PTSLIST/></a>"};
  for (const char* xml : cases) {
    std::map<uint32_t, PtsListEntry> entries;
    EXPECT_EQ(-1, CPraserPtsList().Parse(xml, &entries)) << xml;
    EXPECT_TRUE(entries.empty());
  }
  std::map<uint32_t, PtsListEntry> entries;
  EXPECT_EQ(-1, CPraserPtsList().Parse(nullptr, &entries));
  // A list without a pts element is valid and empty, unlike a text without a list.
  EXPECT_EQ(0, CPraserPtsList().Parse("<PTSLIST><x id=\"1\"/></PTSLIST>", &entries));
  EXPECT_TRUE(entries.empty());
}

}  // namespace
