// PTS notices, relay and configuration.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehiclePtsNoticeRows[] = {
    {206, "funPtsWorkNotify", "KGMFUNPtsWorkNotifyRequest", "KGMFUNPtsWorkNotifyResponse", 206,
     206, METHOD_POST},
    {211, "funPtsRtpToPts", "CPtsRtpToPtsReq", "CPtsRtpToPtsRes", 211, 211, METHOD_POST},
    {213, "funConfigWay", "KGM_FUN_WayRequest", "KGM_FUN_WayResponse", 213, 213, METHOD_POST},
    {216, "funRegDevComplete", "KGMFUNRegDevCompleteRequest", "KGMFUNRegDevCompleteResponse", 216,
     216, METHOD_POST},
    {217, "funSaveDomainFile", "KGMSaveDomainFileRequest", "KGMSaveDomainFileResponse", 217, 217,
     METHOD_POST},
    {2122, "NotifyPoliceSurvery", "KGM_NotifyPoliceSurveryRequest",
     "KGM_NotifyPoliceSurveryResponse", 2122, 2122, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehiclePtsNoticeRows);

}  // namespace
