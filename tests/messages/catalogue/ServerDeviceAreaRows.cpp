// The server operations of device area information, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerDeviceAreaRows[] = {
    {1017, "funGetDeviceAreaInfos", "KGMGetDeviceAreaInfosRequest", "KGMGetDeviceAreaInfosResponse",
     1017, 1017, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerDeviceAreaRows);

}  // namespace
