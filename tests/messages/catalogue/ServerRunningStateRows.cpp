// The server operations of running-state reports and alarm recordings, typed from their
// descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRunningStateRows[] = {
    {126, "funReportRunningStat", "KGMReportRunningStatRequest", "KGMReportRunningStatResponse",
     126, 126, METHOD_POST},
    {172, "StartAlarmRecord", "KGMFUNStartAlarmRecordRequest", "KGMFUNStartAlarmRecordResponse",
     172, 172, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRunningStateRows);

}  // namespace
