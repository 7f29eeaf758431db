// Catalogue rows of the client unit's function messages, operation log and OSD alarm, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuFunctionRows[] = {
    {47, "cuFunMessage", "KGMCUMessageRequest", "KGMCUMessageResponse", 47, 47, METHOD_POST},
    {333, "cuOperateLog", "KGMCUOperateLogRequest", "KGMCUOperateLogResponse", 333, 333, METHOD_POST},
    {1005, "cuOsdAlarm", "KGMCUOSDAlarmRequest", "KGMCUOSDAlarmResponse", 1005, 1005, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuFunctionRows);

}  // namespace
