// The server operations of alarm schemes and alarm reports, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerAlarmSchemeRows[] = {
    {309, "GetAlarmScheme", "KGMGetAlarmSchemeRequest", "KGMGetAlarmSchemeResponse", 309, 309,
     METHOD_POST},
    {310, "NotifyAlarmSchemeInfo", "KGMNotifyAlarmSchemeInfoRequest",
     "KGMNotifyAlarmSchemeInfoResponse", 310, 310, METHOD_POST},
    {311, "NotifyAlarmSchemeChange", "KGMNotifyAlarmSchemeChangeRequest",
     "KGMNotifyAlarmSchemeChangeResponse", 311, 311, METHOD_POST},
    {312, "SetAlarmEnable", "KGMSetAlarmEnableRequest", "KGMSetAlarmEnableResponse", 312, 312,
     METHOD_POST},
    {313, "ReportAlarm", "KGMReportAlarmRequest", "KGMReportAlarmResponse", 313, 313, METHOD_POST},
    {314, "QueryAlarm", "KGMQueryAlarmRequest", "KGMQueryAlarmResponse", 314, 314, METHOD_POST},
    {315, "NotifyReportAlarmClose", "KGMNotifyReportAlarmCloseRequest",
     "KGMNotifyReportAlarmCloseResponse", 315, 315, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerAlarmSchemeRows);

}  // namespace
