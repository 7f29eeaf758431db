// The server rows of alarms, states and notices, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerNoticeRows[] = {
    {68, "internalAlarm", "KGMAlarmRequest", "KGMAlarmResponse", 68, 68, METHOD_POST},
    {69, "internalDeviceStatus", "KGMDeviceStatusRequest", "KGMDeviceStatusResponse", 69, 69, METHOD_POST},
    {93, "dnsNotify", "KGMDdnsConfigNotifyRequest", "KGMDdnsConfigNotifyResponse", 93, 93, METHOD_POST},
    {112, "funDevRecordStatus", "KGMDeviceRecordStatusRequest", "KGMDeviceRecordStatusResponse", 112, 112, METHOD_POST},
    {150, "funDecoderPrint", "KGMDecoderPrintRequest", "KGMDecoderPrintResponse", 150, 150, METHOD_POST},
    {158, "getRecordStatus", "KGMGetRecordStatusRequest", "KGMGetRecordStatusResponse", 158, 158, METHOD_POST},
    {322, "funGetDevStat", "KGMGetDevStateRequest", "KGMGetDevStateResponse", 322, 322, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerNoticeRows);

}  // namespace
