// Catalogue messages with fraction fields under a decimal-comma locale:
// the same text as in the C locale, read back through the factory to the
// same values. One row per road a fraction takes: the form field table
// (meter readings), a family's own form pairs (path-plan points, "%f") and
// a family's own pugixml attributes (lane figures, "%g").
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "messages/cu/PathPlanMessages.h"
#include "messages/traffic/DevTrafficFlowMessages.h"
#include "messages/traffic/MeterMessages.h"
#include "tests/messages/MessageTestKit.h"
#include "tests/messaging/DecimalCommaLocale.h"

namespace {

using msgtest::EncodeToText;
using msgtest::NewFromRow;
using msgtest::Owned;
using msgtest::ParseText;

struct RoundTrip {
  const char* name;
  uint32_t operation;
  std::function<void(KGMMessage&)> fill;
  std::vector<std::string> pieces;  // texts the encoded message holds
  std::function<void(KGMMessage&)> check;  // of the message parsed back
};

const RoundTrip kRows[] = {
    {"meter readings (form field table)", 2190,
     [](KGMMessage& m) {
       auto& r = static_cast<KGMReportMeterStatusRequest&>(m);
       std::strcpy(r._devCode, "M1");
       r._gas = 12.5f;
       r._flow = 0.75f;
       r._pressure = -3.25f;
     },
     {"_flow=0.750000&", "_gas=12.500000&", "_pressure=-3.250000&"},
     [](KGMMessage& m) {
       auto& r = static_cast<KGMReportMeterStatusRequest&>(m);
       EXPECT_EQ(12.5f, r._gas);
       EXPECT_EQ(0.75f, r._flow);
       EXPECT_EQ(-3.25f, r._pressure);
       EXPECT_STREQ("M1", r._devCode);
     }},
    {"path plan (field table and the points' own pairs)", 1007,
     [](KGMMessage& m) {
       auto& r = static_cast<KGMCUModifyPathPlanRequest&>(m);
       r.stLongitude = 120.5;
       r.pass[0].longitude = 12.5;
       r.pass[0].latitude = 0.75;
       r.nopass[4].latitude = -30.125;
     },
     {"stLongitude=120.500000&", "passLongitude=12.500000&", "passLatitude=0.750000&",
      "nopassLatitude=-30.125000"},
     [](KGMMessage& m) {
       auto& r = static_cast<KGMCUModifyPathPlanRequest&>(m);
       EXPECT_EQ(120.5, r.stLongitude);
       EXPECT_EQ(12.5, r.pass[0].longitude);
       EXPECT_EQ(0.75, r.pass[0].latitude);
       EXPECT_EQ(-30.125, r.nopass[4].latitude);
     }},
    {"lane figures (pugixml attributes by \"%g\")", 2153,
     [](KGMMessage& m) {
       auto& r = static_cast<KGMDevTrafficFlowRequest&>(m);
       r.trafficLaneNum = 1;
       r.flowState[0].AverageSpeed = 12.5f;
       r.flowState[0].TimeOccupancy = 0.75f;
       r.flowState[0].SpaceHeadway = 1234567.0f;
     },
     {"AverageSpeed=\"12.5\"", "TimeOccupancy=\"0.75\"", "SpaceHeadway=\"1.23457e+06\""},
     [](KGMMessage& m) {
       auto& r = static_cast<KGMDevTrafficFlowRequest&>(m);
       EXPECT_EQ(1, r.trafficLaneNum);
       EXPECT_EQ(12.5f, r.flowState[0].AverageSpeed);
       EXPECT_EQ(0.75f, r.flowState[0].TimeOccupancy);
       EXPECT_EQ(1234570.0f, r.flowState[0].SpaceHeadway);
     }},
};

std::string EncodeRow(const RoundTrip& row) {
  Owned<> m(NewFromRow(row.operation, true));
  if (!m) return "<no object>";
  row.fill(*m);
  return EncodeToText(*m);
}

// Parses `text` through the factory and checks the row's values.
void ParseAndCheck(const RoundTrip& row, const std::string& text) {
  int consumed = 0;
  Owned<> parsed(ParseText(text, &consumed));
  ASSERT_TRUE(parsed) << text;
  EXPECT_EQ(static_cast<int>(text.size()), consumed);
  row.check(*parsed);
}

}  // namespace

TEST(DecimalCommaRoundTrip, CatalogueFractionsTravelAsInTheCLocale) {
  std::vector<std::string> inC;
  for (const RoundTrip& row : kRows) {
    SCOPED_TRACE(row.name);
    inC.push_back(EncodeRow(row));
    for (const std::string& piece : row.pieces) {
      EXPECT_NE(std::string::npos, inC.back().find(piece)) << piece << "\n" << inC.back();
    }
    ParseAndCheck(row, inC.back());
  }

  DecimalCommaLocale comma;
  ASSERT_EQ("", comma.Enter());
  ASSERT_STREQ(",", std::localeconv()->decimal_point);
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].name);
    EXPECT_EQ(inC[i], EncodeRow(kRows[i]));
    ParseAndCheck(kRows[i], inC[i]);
  }
}
