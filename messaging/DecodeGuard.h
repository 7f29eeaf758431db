// Keeps exceptions inside a Decode: the wrappers the codec bodies run
// their work in turn anything thrown (a CXmlDoc message, a jsoncpp error,
// an allocation failure) into the decode error -1 and one log line.
#ifndef MESSAGING_DECODEGUARD_H
#define MESSAGING_DECODEGUARD_H

#include <exception>
#include <string>

#include "messaging/HTTPCommon.h"

// Logs what left a decode of `where` (a function or class name).
void LogDecodeException(const char* where, const char* what);

// The result of `body()`, or -1 when it throws.
template <typename Body>
int GuardedDecode(const char* where, Body&& body) noexcept {
  try {
    return body();
  } catch (const std::string& text) {
    LogDecodeException(where, text.c_str());
  } catch (const std::exception& e) {
    LogDecodeException(where, e.what());
  } catch (...) {
    LogDecodeException(where, "unknown exception");
  }
  return kDecodeError;
}

#endif  // MESSAGING_DECODEGUARD_H
