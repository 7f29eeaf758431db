// Catalogue rows of the client unit's matrix messages, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuMatrixRows[] = {
    {89, "cuStopMatrix", "KGMCUMatrixStopRequest", "KGMCUMatrixStopResponse", 89, 89, METHOD_POST},
    {90, "cuStartMatrix", "KGMCUMatrixStartRequest", "KGMCUMatrixStartResponse", 90, 90, METHOD_POST},
    // answered by the stop answer, made with the stop operation's id
    {95, "cuCloseMatrix", "KGMCUMatrixCloseRequest", "KGMCUMatrixStopResponse", 95, 89, METHOD_POST},
    {147, "cuControlMatrix", "KGMCUMatrixControlRequest", "KGMCUMatrixControlResponse", 147, 147, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuMatrixRows);

}  // namespace
