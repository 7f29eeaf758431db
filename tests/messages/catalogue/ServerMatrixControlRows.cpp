// The server operations of matrix control, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerMatrixControlRows[] = {
    {91, "stopMatrix", "KGMMatrixStopRequest", "KGMMatrixStopResponse", 91, 91, METHOD_POST},
    {92, "startMatrix", "KGMMatrixStartRequest", "KGMMatrixStartResponse", 92, 92, METHOD_POST},
    {96, "closeMatrix", "KGMMatrixCloseRequest", "KGMMatrixCloseResponse", 96, 96, METHOD_POST},
    {146, "controlMatrix", "KGMMatrixControlRequest", "KGMMatrixControlResponse", 146, 146,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerMatrixControlRows);

}  // namespace
