// The server rows of time synchronisation and DVR timing, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerTimeRows[] = {
    {28, "timeSync", "KGMTimeSyncRequest", "KGMTimeSyncResponse", 28, 28, METHOD_POST},
    {137, "syncTime", "KGMSyncTimeRequest", "KGMSyncTimeResponse", 137, 137, METHOD_POST},
    {163, "timingDvr", "KGMTimingDvrRequest", "KGMTimingDvrResponse", 163, 163, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerTimeRows);

}  // namespace
