// Vehicle alarms.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleAlarmRows[] = {
    {203, "cuWantedAlarm", "KGMCUWantedAlarmRequest", "KGMCUWantedAlarmResponse", 203, 203,
     METHOD_POST},
    {218, "cuMfAlarm", "KGMCUMfAlarmRequest", "KGMCUMfAlarmResponse", 218, 218, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleAlarmRows);

}  // namespace
