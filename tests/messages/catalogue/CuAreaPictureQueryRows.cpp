// Catalogue rows of the client unit's area, picture and record-status queries, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuAreaPictureQueryRows[] = {
    {157, "cuGetRecordStatus", "KGMCUGetRecordStatusRequest", "KGMCUGetRecordStatusResponse", 157, 157, METHOD_POST},
    {1010, "cuLoadAreaInfo", "KGMCUGetAreaInfoRequest", "KGMCUGetAreaInfoResponse", 1010, 1010, METHOD_POST},
    {1016, "cuGetAreaPoints", "KGMCUGetAreaPointsRequest", "KGMCUGetAreaPointsResponse", 1016, 1016, METHOD_POST},
    {1022, "cuGetPicInfo", "KGMCUGetPicInfoRequest", "KGMCUGetPicInfoResponse", 1022, 1022, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuAreaPictureQueryRows);

}  // namespace
