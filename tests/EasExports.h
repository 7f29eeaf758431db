// The ten exports as function pointers, for the test hosts that load the
// library at run time (dlopen, LoadLibrary) as plug-in hosts do, instead of
// linking it.
#ifndef TESTS_EASEXPORTS_H
#define TESTS_EASEXPORTS_H

#include <cstdio>
#include <type_traits>

#include "EAS_SDK.h"

struct EasExports {
  decltype(&EAS_Init) init = nullptr;
  decltype(&EAS_Clean) clean = nullptr;
  decltype(&EAS_RegisterPCS) registerPcs = nullptr;
  decltype(&EAS_AddPTS) addPts = nullptr;
  decltype(&EAS_DeletePTS) deletePts = nullptr;
  decltype(&EAS_SendAlarm2PCS) sendAlarm = nullptr;
  decltype(&EAS_SetPictureCallBack) setPicture = nullptr;
  decltype(&EAS_SetMsgServiceCallBack) setService = nullptr;
  decltype(&EAS_SetMsgPTSUpdateCallBack) setPtsUpdate = nullptr;
  decltype(&EAS_ForceFlush) forceFlush = nullptr;

  // Looks every export up by name through find(name), the platform's
  // dlsym or GetProcAddress returning the address as a void*. True when
  // all were found; each missing one is printed.
  template <typename Find>
  bool Resolve(Find find) {
    bool all = true;
    auto one = [&](const char* name, auto* fn) {
      *fn = reinterpret_cast<typename std::remove_pointer<decltype(fn)>::type>(find(name));
      if (*fn == nullptr) std::printf("missing export: %s\n", name);
      all = all && *fn != nullptr;
    };
    one("EAS_Init", &init);
    one("EAS_Clean", &clean);
    one("EAS_RegisterPCS", &registerPcs);
    one("EAS_AddPTS", &addPts);
    one("EAS_DeletePTS", &deletePts);
    one("EAS_SendAlarm2PCS", &sendAlarm);
    one("EAS_SetPictureCallBack", &setPicture);
    one("EAS_SetMsgServiceCallBack", &setService);
    one("EAS_SetMsgPTSUpdateCallBack", &setPtsUpdate);
    one("EAS_ForceFlush", &forceFlush);
    return all;
  }
};

#endif  // TESTS_EASEXPORTS_H
