#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tavimar::testing {

// `environment` with the system-call shim (e2e/system_call_shim.cpp) loaded before the program,
// doing `what`. For the test programs that are given the shim's place as SYSTEM_CALL_SHIM.
inline QProcessEnvironment WithSystemCallShim(QProcessEnvironment environment, const QString& what) {
  environment.insert("LD_PRELOAD", SYSTEM_CALL_SHIM);
  environment.insert("TAVIMAR5_TEST_SHIM", what);
  environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");  // the shim before the sanitizer
  return environment;
}

}  // namespace tavimar::testing
