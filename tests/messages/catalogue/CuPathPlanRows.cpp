// Catalogue rows of the client unit's path plans and device areas, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuPathPlanRows[] = {
    {1007, "cuModifyPathPlan", "KGMCUModifyPathPlanRequest", "KGMCUModifyPathPlanResponse", 1007, 1007, METHOD_POST},
    {1015, "cuModifyDevAreaInfos", "KGMCUModifyDevAreaRelationRequest", "KGMCUModifyDevAreaRelationResponse", 1015, 1015, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuPathPlanRows);

}  // namespace
