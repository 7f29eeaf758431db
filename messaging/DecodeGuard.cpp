#include "messaging/DecodeGuard.h"

#include "logging/LogPrint.h"

void LogDecodeException(const char* where, const char* what) {
  QZ_LOG(LOG_WARNING, "%s: decode stopped by an exception: %s", where ? where : "decode",
         what ? what : "");
}
