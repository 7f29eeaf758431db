// Catalogue rows of the client unit's diagnosis id and count queries, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuDiagnosisQueryRows[] = {
    {325, "cuQueryDiagId", "KGMCUQueryDiagnosisIdRequest", "KGMCUQueryDiagnosisIdResponse", 325, 325, METHOD_POST},
    {326, "cuQueryDiagCount", "KGMCUQueryDiagnosisCountRequest", "KGMCUQueryDiagnosisCountResponse", 326, 326, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuDiagnosisQueryRows);

}  // namespace
