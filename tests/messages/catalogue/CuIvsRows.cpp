// Catalogue rows of the client unit's IVS alarm, alarm picture and rule messages, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuIvsRows[] = {
    {148, "cuGetIVSRule", "KGMCUGetIVSRuleRequest", "KGMCUGetIVSRuleResponse", 148, 148, METHOD_POST},
    {149, "cuIVSAlarm", "KGMIvsAlarmRequest", "KGMIvsAlarmResponse", 149, 149, METHOD_POST},
    {151, "cuIVSAlarmPic", "KGMIvsAlarmPicRequest", "KGMIvsAlarmPicResponse", 151, 151, METHOD_POST},
    {152, "cuGetIVSAlarmPic", "KGMGetIvsAlarmPicRequest", "KGMGetIvsAlarmPicResponse", 152, 152, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuIvsRows);

}  // namespace
