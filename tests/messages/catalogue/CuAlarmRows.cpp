// Catalogue rows of the client unit's alarm reports and list queries, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuAlarmRows[] = {
    {62, "cuAlarm", "KGMCUAlarmRequest", "KGMCUAlarmResponse", 62, 62, METHOD_POST},
    {108, "cuAlarmUpdate", "KGMCUAlarmUpdateRequest", "KGMCUAlarmUpdateResponse", 108, 108, METHOD_POST},
    {168, "alarmTypeQuery", "KGMCUAlarmTypeQueryRequest", "KGMCUAlarmTypeQueryResponse", 168, 168, METHOD_POST},
    {169, "datetimeTempQuery", "KGMCUDatetimeTemplateQueryRequest", "KGMCUDatetimeTemplateQueryResponse", 169, 169, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuAlarmRows);

}  // namespace
