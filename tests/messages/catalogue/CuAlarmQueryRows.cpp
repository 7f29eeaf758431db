// Catalogue rows of the client unit's alarm queries and counts, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuAlarmQueryRows[] = {
    {109, "cuQueryAlarm", "KGMCUQueryAlarmRequest", "KGMCUQueryAlarmResponse", 109, 109, METHOD_POST},
    {171, "cuQueryAlarmCount", "KGMCUQueryAlarmCountRequest", "KGMCUQueryAlarmCountResponse", 171, 171, METHOD_POST},
    {2192, "cuQueryAlarmEx", "KGMCUQueryAlarmExRequest", "KGMCUQueryAlarmExResponse", 2192, 2192, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuAlarmQueryRows);

}  // namespace
