// Catalogue rows of the client unit's cruise and data loading, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuCruiseLoadRows[] = {
    {76, "cuLoadCruise", "KGMCULoadCruiseRequest", "KGMCULoadCruiseResponse", 76, 76, METHOD_POST},
    {87, "cuLoadData", "KGMCULoadDataRequest", "KGMCULoadDataResponse", 87, 87, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuCruiseLoadRows);

}  // namespace
