// Catalogue rows of the client unit's area changes, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuAreaRows[] = {
    {1012, "cuDeleteAreaInfo", "KGMCUDeleteAreaInfoRequest", "KGMCUDeleteAreaInfoResponse", 1012, 1012, METHOD_POST},
    {1013, "cuGetDeviceAreaRelation", "KGMCUGetDeviceAreaRequest", "KGMCUGetDeviceAreaResponse", 1013, 1013, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuAreaRows);

}  // namespace
