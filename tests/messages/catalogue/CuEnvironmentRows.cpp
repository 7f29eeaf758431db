// Catalogue rows of the client unit's environment data, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuEnvironmentRows[] = {
    {132, "cuEnvReport", "KGMCUEnvReportRequest", "KGMCUEnvReportResponse", 132, 132, METHOD_POST},
    {133, "cuEnvQuery", "KGMCUEnvQueryRequest", "KGMCUEnvQueryResponse", 133, 133, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuEnvironmentRows);

}  // namespace
