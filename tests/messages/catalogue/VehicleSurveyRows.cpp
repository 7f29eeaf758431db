// Watch-list surveys.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleSurveyRows[] = {
    {207, "funBatchSurvey", "KGMFUNBatchSurveyRequest", "KGMFUNBatchSurveyResponse", 207, 207,
     METHOD_POST},
    {208, "funSurveyComplete", "KGMFUNSurveyCompleteRequest", "KGMFUNSurveyCompleteResponse", 208,
     208, METHOD_POST},
    {209, "funSingleSurAdd", "KGMFUNSingleSurAddRequest", "KGMFUNSingleSurAddResponse", 209, 209,
     METHOD_POST},
    {210, "funSingleSurMod", "KGMFUNSingleSurModRequest", "KGMFUNSingleSurModResponse", 210, 210,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleSurveyRows);

}  // namespace
