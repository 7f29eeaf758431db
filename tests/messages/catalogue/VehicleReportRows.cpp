// Organisation, device and operation reports and the IVS alarm with
// picture. Three answers are created under another operation
// ("cuFunMessage" 47, "cuIVSAlarm" 149) until CreateResponse gives them
// the request's.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleReportRows[] = {
    {352, "cuIVSAlarmWithPic", "KGMIvsAlarmWithPicRequest", "KGMIvsAlarmWithPicResponse", 352, 149,
     METHOD_POST},
    {1026, "cuOperationReport", "KGMCUOperationReportRequest", "KGMCUOperationReportResponse", 1026,
     1026, METHOD_POST},
    {1027, "cuDeviceModifyMessage", "KGMCUDeviceModifyMessageRequest",
     "KGMCUDeviceModifyMessageResponse", 1027, 47, METHOD_POST, kResponseOneWay,
     "its answer goes out under 47, whose answer class writes code and texts, not useless"},
    {1028, "cuOrgMessage", "KGMCUOrgMessageRequest", "KGMCUOrgMessageResponse", 1028, 47,
     METHOD_POST, kResponseOneWay,
     "its answer goes out under 47, whose answer class writes code and texts, not useless"},
};
EAS_CATALOGUE_ROWS(kVehicleReportRows);

}  // namespace
