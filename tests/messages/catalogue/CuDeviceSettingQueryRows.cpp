// Catalogue rows of the client unit's device-setting and car-information queries, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuDeviceSettingQueryRows[] = {
    {81, "cuQueryDevSetting", "KGMCUQueryDeviceSettingRequest", "KGMCUQueryDeviceSettingResponse", 81, 81, METHOD_POST},
    {161, "cuQueryCarInfo", "KGMCUQueryCarInfoRequest", "KGMCUQueryCarInfoResponse", 161, 161, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuDeviceSettingQueryRows);

}  // namespace
