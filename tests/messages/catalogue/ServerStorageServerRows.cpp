// The server operations of storage servers and device streams, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerStorageServerRows[] = {
    {338, "getEssInfo", "KGMGetEssInfoRequest", "KGMGetEssInfoResponse", 338, 338, METHOD_POST},
    {339, "essInfoNotify", "KGMEssInfoNotifyRequest", "KGMEssInfoNotifyResponse", 339, 339,
     METHOD_POST},
    {344, "getBlockInfo", "KGMGetBlockInfoRequest", "KGMGetBlockInfoResponse", 344, 344,
     METHOD_POST},
    {345, "getDevStream", "KGMGetDevStreamInfoRequest", "KGMGetDevStreamInfoResponse", 345, 345,
     METHOD_POST},
    {346, "devStreamNotify", "KGMDevStreamInfoNotifyRequest", "KGMDevStreamInfoNotifyResponse", 346,
     346, METHOD_POST},
    {347, "getMdsInfo", "KGMGetMdsInfoRequest", "KGMGetMdsInfoResponse", 347, 347, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerStorageServerRows);

}  // namespace
