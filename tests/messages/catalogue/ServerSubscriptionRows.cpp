// The server operations of message subscriptions and notifications, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerSubscriptionRows[] = {
    {29, "msgSubscribe", "KGMMessageSubscribeRequest", "KGMMessageSubscribeResponse", 29, 29,
     METHOD_POST},
    {30, "msgNotify", "KGMMessageNotifyRequest", "KGMMessageNotifyResponse", 30, 30, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerSubscriptionRows);

}  // namespace
