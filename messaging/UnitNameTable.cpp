// Only indices 0..28 and 100..106 carry their own names; every other index
// below 107 reads as "UnKnown", so the table keeps the two named runs.
#include "messaging/UnitNameTable.h"

#include <cstring>
#include <iterator>

namespace {

const char kUnknownUnit[] = "UnKnown";

const char* const kLowUnits[] = {
    "UnKnown",  "SS",           "MTS",           "BLS",    "DMS",      "WEB",
    "VMS",      "OP_CLIENT",    "ARS",           "PCPS",   "MCD",      "PES",
    "PCS",      "PTS",          "EAS",           "ASC",    "ADS",      "APP_MAIL",
    "APP_SMS",  "APP_SS",       "MMTS",          "ADP",    "MDS",      "VQDS",
    "APP_SNAP", "APP_ALARMOUT", "APP_ALARMPUSH", "APP_BS", "SC",
};

constexpr uint32_t kHighUnitBase = 100;
const char* const kHighUnits[] = {
    "APP_MATRIX", "APP_LED", "APP_RD", "MGW", "MCS", "DGW", "PATROL",
};

static_assert(std::size(kLowUnits) == 29, "named units 0..28");
static_assert(kHighUnitBase + std::size(kHighUnits) == kUnitNameCount, "named units 100..106");

}  // namespace

const char* UnitName(uint32_t index) {
  if (index < std::size(kLowUnits)) return kLowUnits[index];
  if (index >= kHighUnitBase && index < kUnitNameCount) return kHighUnits[index - kHighUnitBase];
  return kUnknownUnit;
}

uint32_t UnitIndexByName(const char* name) {
  if (name == nullptr) return 0;
  for (uint32_t index = 0; index < kUnitNameCount; ++index) {
    if (std::strcmp(UnitName(index), name) == 0) return index;
  }
  return 0;
}
